/*
 * Passes questions and answers to the history, keeping the last question in one static record that
 * asked fills and answered reads, so asked has to come first.
 */
#include "games/common/record.h"

#include "platform/history.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace mm::common {
namespace {

struct Asked {
    std::string game, question;
    double askedAt = 0;
};

Asked& last() {
    static Asked a;
    return a;
}

}  // namespace

void asked(const std::string& question) {
    Asked& p = last();
    const std::string& game = scene::activeName();
    // Later questions of the same game skip this, so a game is started once rather than per
    // question.
    if (history::playing() != game) history::gameStarted(game);
    p.game = game;
    p.question = question;
    p.askedAt = time::realNow();
}

void answered(const std::string& given, bool right, std::int32_t points) {
    Asked& p = last();
    const double now = time::realNow();
    // Asked at 100 and answered at 112 gives 12 seconds; a question left from another scene gives
    // 0, as its time says nothing about this one.
    const double seconds = p.game == scene::activeName() ? now - p.askedAt : 0;
    history::answer({scene::activeName(), p.question, given, right, seconds < 0 ? 0 : seconds, points});
    // Nothing given: the time ran out, and the next try's seconds count from now.
    if (given.empty()) p.askedAt = now;
}

void ended(std::int32_t score) {
    history::gameEnded(scene::activeName(), score);
}

}  // namespace mm::common
