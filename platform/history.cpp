/*
 * Passes each call on to the running engine's history, or to the one `historyOf` gives for a
 * profile number, and keeps no state of its own. Exporting also names the written file after the
 * child and hands it to the host.
 */
#include "platform/history.h"

#include "platform/engine.h"
#include "platform/profiles.h"

#include <cctype>

namespace mm::history {

void answer(const Answer& a) { Engine::current().history().answer(a); }
void gameStarted(const std::string& game) { Engine::current().history().gameStarted(game); }
void gameEnded(const std::string& game, std::int32_t score) { Engine::current().history().gameEnded(game, score); }
std::string playing() { return Engine::current().history().playing(); }
std::vector<GameSummary> summary(int profile) { return Engine::current().historyOf(profile).summary(); }
std::string exportCsv(int profile) {
    Engine& engine = Engine::current();
    const std::string path = engine.historyOf(profile).exportCsv();
    // An empty path means the file could not be written, so nothing is offered.
    if (path.empty()) return {};
    // The name a download is given: the child's, in the characters every file system takes.
    const int child = profile != 0 ? profile : profiles::chosen();
    // Stays empty when the child is not in the list or no character of the name passes; child 3
    // then gets "history-3.csv".
    std::string name;
    for (const Profile& p : profiles::list())
        if (p.id == child)
            for (const char c : p.name)
                if (std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '-') name += c;
    return engine.host().offerFile(path, "history-" + (name.empty() ? std::to_string(child) : name) + ".csv");
}
std::string takeNotice() { return Engine::current().history().takeNotice(); }

}  // namespace mm::history
