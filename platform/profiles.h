// The children who play on this machine: up to eight profiles, each a first name
// and an animal picture, each with its own folder for its store and its history.
// The list lives in DIR/profiles.txt; profile N's folder is DIR/profiles/N, so no
// name ever reaches a path. A store and a history kept in DIR itself, from before
// there were profiles, become the first profile's, nothing lost.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mm {

struct Profile {
    int id = 0;      // 1 to kMaxProfiles, never reused while the profile is there
    int animal = 0;  // which picture, 0 to kAnimals - 1
    std::string name;
};

class Profiles {
public:
    static constexpr int kMaxProfiles = 8;
    static constexpr int kAnimals = 8;
    static constexpr std::size_t kMaxNameBytes = 40;
    using Log = std::function<void(const std::string&)>;

    // Reads the list; with none yet, makes the first profile (no name, the first
    // animal) and moves an older DIR/store.txt and DIR/history.db into its folder.
    // First removes what a write cut short left beside the list (files::removeLeftovers).
    Profiles(std::string dir, Log log);

    const std::vector<Profile>& list() const { return list_; }
    const Profile* find(int id) const;
    // The profile the app opens: the last one chosen that is still there.
    int chosen() const { return chosen_; }
    void choose(int id);
    std::string folder(int id) const { return folderIn(dir_, id); }
    // Profile N's folder under DIR, the list there or not.
    static std::string folderIn(const std::string& dir, int id);

    // The new profile's id, or 0 when there are eight already. Names lose line
    // breaks and control characters and are cut to kMaxNameBytes; an animal out
    // of range becomes the first.
    int add(const std::string& name, int animal);
    void rename(int id, const std::string& name);
    void setAnimal(int id, int animal);  // out of range: the first
    // Removes the profile and its folder (its store and history); the last one stays.
    bool remove(int id);

private:
    Profile* edit(int id);
    void save();
    std::string dir_, path_;
    Log log_;
    std::vector<Profile> list_;
    int chosen_ = 0;
};

}  // namespace mm

// For the shell's screens: the children of the running app. A host that keeps
// one store only has one unnamed child, and changes to it do nothing.
namespace mm::profiles {

std::vector<Profile> list();
int chosen();
// Plays as this child from now on (their store, settings and history).
void choose(int id);
// The new child's id, or 0 when there is no room (see Profiles::add).
int add(const std::string& name, int animal);
void rename(int id, const std::string& name);
void setAnimal(int id, int animal);
// Removes the child with their store and history; the last one stays.
bool remove(int id);

}  // namespace mm::profiles
