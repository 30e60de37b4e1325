/*
 * Keeps a small list of profiles in memory and mirrors it in one text file, with a numbered folder
 * for each entry. The constructor loads the file, or starts a first profile when no entry could be
 * read, and then settles which one is chosen. Later changes edit the list first and then rewrite
 * the whole file through save(). The list is not empty once constructed and remove() keeps its
 * last entry, so taking its front is valid.
 */
#include "platform/profiles.h"

#include "platform/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <utility>

namespace mm {
namespace {

std::string cleanName(const std::string& name) {
    std::string out;
    for (const char c : name)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) out += c;
    // Only spaces at the two ends go; those inside a name stay. A name of nothing but spaces
    // becomes empty.
    const auto first = out.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    out = out.substr(first, out.find_last_not_of(' ') - first + 1);
    if (out.size() <= Profiles::kMaxNameBytes) return out;
    // out[cut] is the first byte to be dropped. If a two-byte UTF-8 character sits at bytes 39 and
    // 40, byte 40 is a continuation byte, so cut steps back to 39 and the whole character goes.
    std::size_t cut = Profiles::kMaxNameBytes;
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;  // keeps whole characters
    return out.substr(0, cut);
}

// Takes one number and at most one following space off the front of rest: "2 5 Ann" gives 2 and
// leaves "5 Ann", and a second call gives 5 and leaves "Ann". On failure both rest and value stay
// as they were.
bool readInt(std::string_view& rest, int& value) {
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (ec != std::errc{}) return false;
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    return true;
}

}  // namespace

Profiles::Profiles(std::string dir, Log log) : dir_(std::move(dir)), path_(dir_ + "/profiles.txt"), log_(std::move(log)) {
    files::removeLeftovers(path_, "profiles", log_);
    std::string text;
    if (files::readRegular(path_, text, files::kMostStoreBytes)) {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            std::string_view rest = line;
            if (rest.starts_with("chosen ")) {
                rest.remove_prefix(7);
                readInt(rest, chosen_);
                continue;
            }
            Profile p;
            // The checks run left to right, since the id must be read before the animal and before
            // it can be looked up. When two lines carry the same id, the first one wins.
            if (readInt(rest, p.id) && readInt(rest, p.animal) && p.id >= 1 && p.id <= kMaxProfiles && !find(p.id) &&
                list_.size() < kMaxProfiles) {
                p.animal = p.animal >= 0 && p.animal < kAnimals ? p.animal : 0;
                p.name = cleanName(std::string(rest));
                list_.push_back(std::move(p));
            } else if (!line.empty() && log_) {
                log_("profiles: " + path_ + ": unreadable line left out");
            }
        }
    } else if (errno != ENOENT && errno != ENOTDIR) {
        if (log_) log_("profiles: cannot read " + path_ + " (" + std::strerror(errno) + ")");
    }
    // Also reached when the file was there but held no usable line, not just when it is missing.
    if (list_.empty()) {
        list_.push_back({1, 0, {}});
        for (const char* file : {"/store.txt", "/history.db"}) {
            const std::string old = dir_ + file;
            const std::string moved = folder(1) + file;
            // A link then an unlink: a file already in the profile's folder is never written over.
            if (files::makeDirs(folder(1)) && ::link(old.c_str(), moved.c_str()) == 0) ::unlink(old.c_str());
            if (::access(old.c_str(), F_OK) == 0 && log_)
                log_("profiles: " + old + " stays where it is: " + moved + " is there already");
        }
        save();
    }
    // Covers a missing or unreadable "chosen" line, which leaves 0, as well as an id with no
    // entry. The correction reaches the file with the next save().
    if (!find(chosen_)) chosen_ = list_.front().id;
}

const Profile* Profiles::find(int id) const {
    const auto it = std::find_if(list_.begin(), list_.end(), [&](const Profile& p) { return p.id == id; });
    return it == list_.end() ? nullptr : &*it;
}

std::string Profiles::folderIn(const std::string& dir, int id) { return dir + "/profiles/" + std::to_string(id); }

void Profiles::choose(int id) {
    if (!find(id) || id == chosen_) return;
    chosen_ = id;
    save();
}

int Profiles::add(const std::string& name, int animal) {
    if (list_.size() >= kMaxProfiles) return 0;
    // Finds the lowest free id: with 1, 2 and 4 taken it gives 3. Stored ids are unique and lie
    // within 1 to kMaxProfiles, so a list that isn't full has a gap in that range.
    int id = 1;
    while (find(id)) ++id;
    std::error_code ec;
    std::filesystem::remove_all(folder(id), ec);  // what a profile removed before left behind
    list_.push_back({id, animal >= 0 && animal < kAnimals ? animal : 0, cleanName(name)});
    save();
    return id;
}

void Profiles::rename(int id, const std::string& name) {
    if (Profile* p = edit(id)) {
        p->name = cleanName(name);
        save();
    }
}

void Profiles::setAnimal(int id, int animal) {
    if (Profile* p = edit(id)) {
        p->animal = animal >= 0 && animal < kAnimals ? animal : 0;
        save();
    }
}

// The pointer goes into list_, so it holds only until an entry is added or removed.
Profile* Profiles::edit(int id) {
    const auto it = std::find_if(list_.begin(), list_.end(), [&](const Profile& p) { return p.id == id; });
    return it == list_.end() ? nullptr : &*it;
}

bool Profiles::remove(int id) {
    if (list_.size() <= 1 || !find(id)) return false;
    std::erase_if(list_, [&](const Profile& p) { return p.id == id; });
    if (chosen_ == id) chosen_ = list_.front().id;
    // The list is written before the folder is deleted. If the deletion is cut short, what remains
    // belongs to no entry, and add() clears it before the id is used again.
    save();
    std::error_code ec;
    std::filesystem::remove_all(folder(id), ec);
    if (ec && log_) log_("profiles: cannot remove " + folder(id) + " (" + ec.message() + ")");
    return true;
}

// Writes the chosen id, then one "id animal name" line per profile, such as "2 5 Ann". The name
// comes last so that it may contain spaces, and cleanName has already taken out line breaks that
// would split the entry.
void Profiles::save() {
    std::string text = "chosen " + std::to_string(chosen_) + "\n";
    for (const Profile& p : list_) text += std::to_string(p.id) + " " + std::to_string(p.animal) + " " + p.name + "\n";
    if ((!files::makeDirs(dir_) || !files::replaceRegular(path_, text)) && log_)
        log_("profiles: cannot write " + path_ + " (" + std::strerror(errno) + ")");  // the store, in the same folder, says the run keeps its values
}

}  // namespace mm
