// Sound through SDL_mixer: clips from assetDir/sounds/NAME.ogg, one voice per channel.
// With no sound device it runs silent: every call does nothing, and load still
// says whether the clip's file exists.
#pragma once

#include <array>
#include <string>
#include <unordered_map>

#include "frontend/sdl/sdl_ptr.h"
#include "platform/host.h"

struct Mix_Chunk;

namespace mm::sdl {

class SdlAudio final : public AudioOutput {
public:
    // Opens the sound device; when none opens, one diagnostic line goes to log.
    SdlAudio(std::string soundDir, Log log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool silent() const { return !open_; }

    bool load(const std::string& clip) override;
    int play(const std::string& clip, float volume, bool loop) override;
    void setVolume(int voice, float volume) override;
    void pause(int voice) override;
    void resume(int voice) override;
    void stop(int voice) override;
    bool isActive(int voice) override;

    static constexpr int kChannels = 32;

private:
    std::string pathOf(const std::string& clip) const;
    // The channel a voice still owns, or -1 once the channel went to a newer voice.
    int channelOf(int voice) const;

    std::string soundDir_;
    bool open_ = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: the clip cannot be read
    // A voice is generation * kChannels + channel; a channel's generation grows with every play.
    std::array<int, kChannels> generation_{};
};

}  // namespace mm::sdl
