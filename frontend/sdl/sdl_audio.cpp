/*
 * Plays clips on mixer channels, with a device that starts as Opening and moves once, to Open or
 * Silent. The playback calls begin with poll(), which collects the helper thread's result when it
 * is ready; until then play() queues its request and the other voice calls work on the queued
 * entry. Once the device is open, start() takes a decoded clip from the cache and puts it on a
 * free channel, and channelVoice_ leads from a voice number back to its channel. The helper thread
 * runs openSoundDevice(), which touches none of the object's members.
 */
#include "frontend/sdl/sdl_audio.h"

#include "frontend/sdl/mixer_library.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/regular_file.h"

namespace mm::sdl {
namespace {

// The library is there whenever the device is open: opening loads it first.
const MixerLibrary& mix() { return *mixerLibrary(); }

// 0.5 gives 64 of SDL_mixer's 128 steps, and 1.7 is held to 128.
int mixVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

void ignoreAlsa(const char*, int, const char*, int, const char*, ...) {}

// ALSA writes lines of its own to standard error when it finds no sound card; the app
// says that itself, in one line. The library is looked up at run time, so the app does
// not link to it, and stays loaded, so the quiet handler stays in force.
void silenceAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    if (void* found = dlsym(alsa, "snd_lib_error_set_handler")) {
        int (*setHandler)(Handler) = nullptr;
        // The bytes are copied because standard C++ does not promise a cast from an object pointer
        // to a function pointer.
        std::memcpy(&setHandler, &found, sizeof found);
        setHandler(ignoreAlsa);
    }
}

}  // namespace

std::string openSoundDevice() {
    // A static's initialiser runs once even with several threads here, and before the device is
    // first tried.
    static const bool alsaSilenced = (silenceAlsa(), true);
    (void)alsaSilenced;
    // SDL's sound subsystem, once started, stays up until the process ends: shutting it
    // down waits on the driver's device watcher, up to a tenth of a second, for nothing.
    const MixerLibrary* mixer = mixerLibrary();
    if (!mixer) return SDL_GetError();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    mixer->init(MIX_INIT_OGG);
    if (mixer->openAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Copied before quit(), which could replace the error text.
        std::string why = Mix_GetError();
        mixer->quit();
        return why;
    }
    mixer->allocateChannels(SdlAudio::kChannels);
    return {};
}

SdlAudio::SdlAudio(std::string soundDir, Log log)
    : SdlAudio(std::move(soundDir), std::move(log), std::future<std::string>{}) {}

SdlAudio::SdlAudio(std::string soundDir, Log log, std::future<std::string> opening)
    : soundDir_(std::move(soundDir)), log_(std::move(log)), opening_(std::move(opening)) {
    // Voice numbers start at 0, so a zero-filled array would claim that voice 0 is on every
    // channel.
    channelVoice_.fill(-1);
}

SdlAudio::~SdlAudio() {
    // An opening under way is waited for, because a device that did open must be closed here. One
    // never started has no valid future and nothing to close.
    if (device_ == Device::Opening && opening_.valid()) {
        device_ = opening_.get().empty() ? Device::Open : Device::Silent;
    }
    if (device_ != Device::Open) return;
    mix().haltChannel(-1);
    for (auto& [clip, c] : chunks_) {
        if (c.chunk) mix().freeChunk(c.chunk);
    }
    mix().closeAudio();
    mix().quit();
}

void SdlAudio::startOpening() {
    // A valid future means an opening is under way or was handed in. poll() uses the future up,
    // but device_ has left Opening by then, so no second opening starts.
    if (device_ == Device::Opening && !opening_.valid()) opening_ = std::async(std::launch::async, openSoundDevice);
}

void SdlAudio::poll() {
    if (device_ != Device::Opening || !opening_.valid() ||
        opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return;
    }
    const std::string why = opening_.get();
    if (!why.empty()) {
        device_ = Device::Silent;
        waiting_.clear();
        log_("audio: no sound device (" + why + "); running silent");
        return;
    }
    // Set before the loop, since channelOf() finds nothing until the device is open and the pause
    // below needs it.
    device_ = Device::Open;
    for (const Waiting& w : waiting_) {
        if (start(w.voice, w.clip, w.volume, w.loop) && w.paused) mix().pause(channelOf(w.voice));
    }
    waiting_.clear();
}

bool SdlAudio::fileReadable(const std::string& clip, std::string& why) const {
    return files::soundReadable(files::soundFile(soundDir_, clip), why);
}

Mix_Chunk* SdlAudio::chunk(const std::string& clip, std::string& why) {
    auto found = chunks_.find(clip);
    if (found == chunks_.end()) {
        const std::string path = files::soundFile(soundDir_, clip);
        Chunk made;
        std::string bytes;
        if (!files::readRegular(path, bytes, files::kMostSoundBytes)) {
            made.why = path + ": " + files::problem(errno);
        } else if (!(made.chunk = mix().loadWavRw(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1))) {
            made.why = path + ": " + Mix_GetError();
        }
        if (made.chunk) {
            // The new clip counts towards the total but is not in the map yet, so it cannot be the
            // one removed; even a clip bigger than the whole budget stays.
            decodedBytes_ += made.chunk->alen;
            keepWithinBudget();
        }
        found = chunks_.emplace(clip, std::move(made)).first;
    }
    found->second.lastUse = ++uses_;
    why = found->second.why;
    return found->second.chunk;
}

bool SdlAudio::sounding(const Mix_Chunk* chunk) const {
    for (int channel = 0; channel < kChannels; ++channel) {
        // channelChunk_ keeps its value after a sound ends, so a match counts only while the
        // channel is busy.
        if (channelChunk_[channel] == chunk && (mix().playing(channel) || mix().paused(channel))) return true;
    }
    return false;
}

void SdlAudio::keepWithinBudget() {
    while (decodedBytes_ > mostDecodedBytes_) {
        auto oldest = chunks_.end();
        for (auto it = chunks_.begin(); it != chunks_.end(); ++it) {
            // Entries without a chunk hold no decoded bytes, only the reason they failed, which
            // spares another read of the file.
            if (!it->second.chunk || sounding(it->second.chunk)) continue;
            if (oldest == chunks_.end() || it->second.lastUse < oldest->second.lastUse) oldest = it;
        }
        if (oldest == chunks_.end()) return;  // everything kept is sounding now
        decodedBytes_ -= oldest->second.chunk->alen;
        mix().freeChunk(oldest->second.chunk);
        chunks_.erase(oldest);
    }
}

bool SdlAudio::start(int voice, const std::string& clip, float volume, bool loop) {
    std::string ignored;  // the engine logged why when the clip was loaded
    Mix_Chunk* c = chunk(clip, ignored);
    if (!c) return false;
    int channel = 0;
    while (channel < kChannels && (mix().playing(channel) || mix().paused(channel))) ++channel;
    // Paused channels count as taken, so with 32 playing or paused a further sound is refused.
    if (channel == kChannels) return false;
    // The volume is set before the start so the first samples are not too loud.
    mix().volume(channel, mixVolume(volume));
    if (mix().playChannelTimed(channel, c, loop ? -1 : 0, -1) < 0) return false;
    channelVoice_[channel] = voice;
    channelChunk_[channel] = c;
    return true;
}

int SdlAudio::channelOf(int voice) const {
    // -1 marks a channel without a voice, so looking up the -1 of a failed play() would otherwise
    // match an idle channel.
    if (device_ != Device::Open || voice < 0) return -1;
    const auto found = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    return found == channelVoice_.end() ? -1 : int(found - channelVoice_.begin());
}

SdlAudio::Waiting* SdlAudio::waiting(int voice) {
    const auto found = std::find_if(waiting_.begin(), waiting_.end(), [&](const Waiting& w) { return w.voice == voice; });
    return found == waiting_.end() ? nullptr : &*found;
}

bool SdlAudio::load(const std::string& clip, std::string& why) {
    poll();
    // Without an open device only the file is checked, so a clip that cannot be decoded still
    // passes here.
    if (device_ != Device::Open) return fileReadable(clip, why);
    return chunk(clip, why) != nullptr;
}

int SdlAudio::play(const std::string& clip, float volume, bool loop) {
    poll();
    switch (device_) {
    case Device::Silent: return -1;
    case Device::Opening: {
        std::string ignored;
        if (!fileReadable(clip, ignored)) return -1;
        waiting_.push_back({nextVoice_, clip, volume, loop});
        return nextVoice_++;
    }
    case Device::Open: break;
    }
    if (!start(nextVoice_, clip, volume, loop)) return -1;
    return nextVoice_++;
}

void SdlAudio::setVolume(int voice, float volume) {
    poll();
    if (Waiting* w = waiting(voice)) w->volume = volume;
    if (const int channel = channelOf(voice); channel >= 0) mix().volume(channel, mixVolume(volume));
}

void SdlAudio::pause(int voice) {
    poll();
    if (Waiting* w = waiting(voice)) w->paused = true;
    if (const int channel = channelOf(voice); channel >= 0) mix().pause(channel);
}

void SdlAudio::resume(int voice) {
    poll();
    if (Waiting* w = waiting(voice)) w->paused = false;
    if (const int channel = channelOf(voice); channel >= 0) mix().resume(channel);
}

void SdlAudio::stop(int voice) {
    poll();
    std::erase_if(waiting_, [&](const Waiting& w) { return w.voice == voice; });
    if (const int channel = channelOf(voice); channel >= 0) {
        mix().haltChannel(channel);
        channelVoice_[channel] = -1;
    }
}

bool SdlAudio::isActive(int voice) {
    poll();
    if (waiting(voice)) return true;
    const int channel = channelOf(voice);
    // A finished voice stays listed until its channel is reused, so the mixer is asked too.
    return channel >= 0 && (mix().playing(channel) || mix().paused(channel));
}

}  // namespace mm::sdl
