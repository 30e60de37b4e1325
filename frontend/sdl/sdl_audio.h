// Sound through SDL_mixer: clips from soundDir/NAME.ogg, one voice per channel.
// The device opens on a helper thread so start-up never waits for it (the desktop
// host starts it once the first frame is on screen); sounds asked for meanwhile start
// as soon as it is open. With no sound device it runs silent: every call does
// nothing, and load still says whether the clip's file can be read. A clip is read
// whole into memory first (never opened by SDL), so a FIFO or a device is never waited on.
// Decoded clips are kept for the next start up to a budget of bytes; beyond it the clips
// started longest ago are let go (never one that is sounding), so memory stays flat
// however many clips a long session plays.
#pragma once

#include <array>
#include <future>
#include <string>
#include <unordered_map>
#include <vector>

#include "frontend/sdl/sdl_ptr.h"
#include "platform/host.h"

struct Mix_Chunk;

namespace mm::sdl {

// Opens SDL's sound device with SDL_mixer; empty on success, else why it failed. The
// sound library's own diagnostics are silenced: the caller reports a failure itself.
std::string openSoundDevice();

class SdlAudio final : public AudioOutput {
public:
    // Opens the sound device in the background once startOpening() is called.
    SdlAudio(std::string soundDir, Log log);
    // Takes the outcome of an openSoundDevice() call made elsewhere, whenever it comes.
    SdlAudio(std::string soundDir, Log log, std::future<std::string> opening);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Starts opening the device on a helper thread (the first call; later ones do nothing).
    void startOpening();
    // Takes the device once it has opened and starts the sounds asked for meanwhile;
    // never waits. On failure writes one diagnostic line and goes silent.
    void poll();

    bool load(const std::string& clip, std::string& why) override;
    int play(const std::string& clip, float volume, bool loop) override;
    void setVolume(int voice, float volume) override;
    void pause(int voice) override;
    void resume(int voice) override;
    void stop(int voice) override;
    bool isActive(int voice) override;
    // True once the sound device is open (videos then play with sound).
    bool deviceOpen() const { return device_ == Device::Open; }
    // The bytes of decoded sound kept now, and the budget they are held to.
    std::size_t decodedBytes() const { return decodedBytes_; }
    void limitDecodedBytes(std::size_t most) { mostDecodedBytes_ = most; }

    static constexpr int kChannels = 32;
    // About 47 s of 44.1 kHz stereo: the music and a scene's clips, well within it.
    static constexpr std::size_t kMostDecodedBytes = 8u << 20;

private:
    enum class Device {
        Opening,
        Open,
        Silent
    };
    struct Waiting {  // a voice asked for before the device opened
        int voice;
        std::string clip;
        float volume;
        bool loop;
        bool paused = false;
    };

    // True when the clip's file is a regular file of a sane size (else why not, in `why`).
    bool fileReadable(const std::string& clip, std::string& why) const;
    Mix_Chunk* chunk(const std::string& clip, std::string& why);
    bool sounding(const Mix_Chunk* chunk) const;
    void keepWithinBudget();
    bool start(int voice, const std::string& clip, float volume, bool loop);
    int channelOf(int voice) const;  // -1 once the voice's channel went to a newer one
    Waiting* waiting(int voice);

    std::string soundDir_;
    Log log_;
    Device device_ = Device::Opening;
    std::future<std::string> opening_;
    struct Chunk {
        Mix_Chunk* chunk = nullptr;  // null: the clip cannot be read, for the reason below
        std::string why;
        long long lastUse = 0;  // the use count when it was last asked for
    };
    std::unordered_map<std::string, Chunk> chunks_;
    std::array<int, kChannels> channelVoice_;                 // the voice each channel last played
    std::array<const Mix_Chunk*, kChannels> channelChunk_{};  // the clip each channel last played
    std::size_t decodedBytes_ = 0;
    std::size_t mostDecodedBytes_ = kMostDecodedBytes;
    long long uses_ = 0;
    std::vector<Waiting> waiting_;
    int nextVoice_ = 0;
};

}  // namespace mm::sdl
