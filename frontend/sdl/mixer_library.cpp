/*
 * Opens SDL_mixer at run time and fills one static table with its functions. mixerLibrary() hands
 * out that table only when every lookup succeeded, so callers need test just the returned pointer.
 */
#include "frontend/sdl/mixer_library.h"

#include <dlfcn.h>

#include <cstring>

namespace mm::sdl {
namespace {

constexpr const char* kMixerFile = "libSDL2_mixer-2.0.so.0";

template <class Function>
bool find(void* library, const char* name, Function& into) {
    // Copied as bytes, since C++ does not promise a cast from an object pointer to a function
    // pointer.
    void* found = dlsym(library, name);
    if (!found) SDL_SetError("%s has no %s", kMixerFile, name);
    std::memcpy(&into, &found, sizeof found);
    return found != nullptr;
}

const MixerLibrary* load() {
    static MixerLibrary mixer;
    void* library = dlopen(kMixerFile, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        SDL_SetError("%s", dlerror());
        return nullptr;
    }
    // The && chain stops at the first missing function, so the error left in SDL names that one.
    const bool found = find(library, "Mix_Init", mixer.init) && find(library, "Mix_Quit", mixer.quit) &&
                       find(library, "Mix_OpenAudio", mixer.openAudio) &&
                       find(library, "Mix_CloseAudio", mixer.closeAudio) &&
                       find(library, "Mix_AllocateChannels", mixer.allocateChannels) &&
                       find(library, "Mix_LoadWAV_RW", mixer.loadWavRw) &&
                       find(library, "Mix_FreeChunk", mixer.freeChunk) &&
                       find(library, "Mix_PlayChannelTimed", mixer.playChannelTimed) &&
                       find(library, "Mix_Volume", mixer.volume) && find(library, "Mix_Pause", mixer.pause) &&
                       find(library, "Mix_Resume", mixer.resume) && find(library, "Mix_HaltChannel", mixer.haltChannel) &&
                       find(library, "Mix_Playing", mixer.playing) && find(library, "Mix_Paused", mixer.paused);
    return found ? &mixer : nullptr;  // the library stays loaded for the process's life
}

}  // namespace

const MixerLibrary* mixerLibrary() {
    // A static local is initialised once, with other threads waiting for it; a failure is kept
    // too, so later calls return null without trying again.
    static const MixerLibrary* const loaded = load();
    return loaded;
}

}  // namespace mm::sdl
