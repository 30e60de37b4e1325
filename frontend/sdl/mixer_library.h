// SDL_mixer, loaded when the sound device is first opened (on the opener's thread)
// rather than linked: it brings a score of libraries whose loading would otherwise
// come before the first frame.
#pragma once

#include <SDL_mixer.h>

namespace mm::sdl {

struct MixerLibrary {
    decltype(&Mix_Init) init;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_LoadWAV_RW) loadWavRw;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_PlayChannelTimed) playChannelTimed;
    decltype(&Mix_Volume) volume;
    decltype(&Mix_Pause) pause;
    decltype(&Mix_Resume) resume;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_Playing) playing;
    decltype(&Mix_Paused) paused;
};

// The library's functions, loaded on the first call (safe on any thread); null when the
// library or one of them cannot be found, with SDL's error saying which.
const MixerLibrary* mixerLibrary();

}  // namespace mm::sdl
