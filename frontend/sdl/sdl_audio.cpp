#include "frontend/sdl/sdl_audio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace mm::sdl {
namespace {

int mixVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudio::SdlAudio(std::string soundDir, Log log) : soundDir_(std::move(soundDir)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log(std::string("audio: no sound device (") + SDL_GetError() + "); running silent");
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log(std::string("audio: no sound device (") + Mix_GetError() + "); running silent");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : chunks_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudio::pathOf(const std::string& clip) const { return soundDir_ + "/" + clip + ".ogg"; }

bool SdlAudio::load(const std::string& clip) {
    if (!open_) {
        std::error_code ignored;
        return std::filesystem::is_regular_file(pathOf(clip), ignored);
    }
    auto found = chunks_.find(clip);
    if (found == chunks_.end()) found = chunks_.emplace(clip, Mix_LoadWAV(pathOf(clip).c_str())).first;
    return found->second != nullptr;
}

int SdlAudio::play(const std::string& clip, float volume, bool loop) {
    if (!open_ || !load(clip)) return -1;
    int channel = 0;
    while (channel < kChannels && (Mix_Playing(channel) || Mix_Paused(channel))) ++channel;
    if (channel == kChannels) return -1;
    // The volume is set before the start so the first samples are not too loud.
    Mix_Volume(channel, mixVolume(volume));
    if (Mix_PlayChannel(channel, chunks_[clip], loop ? -1 : 0) < 0) return -1;
    return ++generation_[channel] * kChannels + channel;
}

int SdlAudio::channelOf(int voice) const {
    if (!open_ || voice < 0) return -1;
    const int channel = voice % kChannels;
    return generation_[channel] == voice / kChannels ? channel : -1;
}

void SdlAudio::setVolume(int voice, float volume) {
    if (const int channel = channelOf(voice); channel >= 0) Mix_Volume(channel, mixVolume(volume));
}

void SdlAudio::pause(int voice) {
    if (const int channel = channelOf(voice); channel >= 0) Mix_Pause(channel);
}

void SdlAudio::resume(int voice) {
    if (const int channel = channelOf(voice); channel >= 0) Mix_Resume(channel);
}

void SdlAudio::stop(int voice) {
    if (const int channel = channelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

bool SdlAudio::isActive(int voice) {
    const int channel = channelOf(voice);
    return channel >= 0 && (Mix_Playing(channel) || Mix_Paused(channel));
}

}  // namespace mm::sdl
