/*
 * Passes free-function calls on to the current engine's profile list, which may be absent: reads
 * then describe one unnamed profile, add() returns 0 and edits do nothing. Choosing and removing
 * go through the engine instead.
 */
#include "platform/engine.h"
#include "platform/profiles.h"

namespace mm::profiles {

std::vector<Profile> list() {
    const Profiles* p = Engine::current().profiles();
    return p ? p->list() : std::vector<Profile>{{1, 0, {}}};
}

int chosen() {
    const Profiles* p = Engine::current().profiles();
    // The id of the single entry list() gives in this case.
    return p ? p->chosen() : 1;
}

void choose(int id) { Engine::current().useProfile(id); }

int add(const std::string& name, int animal) {
    Profiles* p = Engine::current().profiles();
    return p ? p->add(name, animal) : 0;
}

void rename(int id, const std::string& name) {
    if (Profiles* p = Engine::current().profiles()) p->rename(id, name);
}

void setAnimal(int id, int animal) {
    if (Profiles* p = Engine::current().profiles()) p->setAnimal(id, animal);
}

bool remove(int id) { return Engine::current().removeProfile(id); }

}  // namespace mm::profiles
