/*
 * Plays a video through a decoder obtained from the engine's host, and answers queries with
 * defaults while there is none. The decoder and the source last tried are kept together: prepare()
 * sets both and release() clears both, so playing after a stop or disable opens the file again.
 * Volume is recomputed from the routing and pushed to the decoder when playback starts and on
 * update.
 */
#include "platform/video.h"

#include <algorithm>

#include "platform/engine.h"

namespace mm {

// The decoder and the tried source are left out, so the copy opens its own file instead of sharing
// playback.
VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Component(other), playOnAwake(other.playOnAwake), source(other.source), audioOutputMode(other.audioOutputMode),
      trackEnabled_(other.trackEnabled_), directMute_(other.directMute_), target_(other.target_) {}

void VideoPlayer::enableAudioTrack(int track, bool on) {
    if (track == 0) trackEnabled_ = on;
}

void VideoPlayer::setTargetAudioSource(int track, AudioSource* target) {
    if (track == 0) target_ = target;
}

void VideoPlayer::setDirectAudioMute(int track, bool mute) {
    if (track == 0) directMute_ = mute;
}

bool VideoPlayer::directAudioMute(int track) const { return track == 0 && directMute_; }

void VideoPlayer::prepare() {
    if (decoder_ && tried_ == source) return;  // already on its way
    decoder_.reset();
    // Recorded before opening, so a failure counts as tried: play() will not reopen and log again,
    // while a direct prepare() call does retry.
    tried_ = source;
    auto& engine = Engine::current();
    std::string why;
    decoder_ = engine.host().openVideo(source, why);
    if (!decoder_) engine.log("video: cannot open \"" + source + "\": " + (why.empty() ? "no reason given" : why));
}

bool VideoPlayer::isPrepared() const { return decoder_ && decoder_->prepared(); }

void VideoPlayer::play() {
    // An empty tried_ differs from any string, so the first play() and one after release() both
    // prepare.
    if (tried_ != source) prepare();
    if (!decoder_) return;
    decoder_->setVolume(outputVolume());
    decoder_->play();
}

void VideoPlayer::stop() { release(); }

bool VideoPlayer::isPlaying() const { return decoder_ && decoder_->playing(); }

std::int64_t VideoPlayer::frame() const { return decoder_ ? decoder_->frame() : 0; }

void VideoPlayer::setFrame(std::int64_t frame) {
    if (decoder_) decoder_->seek(frame);
}

std::uint64_t VideoPlayer::frameCount() const {
    return decoder_ ? static_cast<std::uint64_t>(std::max(0LL, decoder_->frameCount())) : 0;
}

DrawImage VideoPlayer::texture() const {
    DrawImage image;
    if (!decoder_) return image;
    const auto& pixels = decoder_->picture(image.width, image.height, image.serial);
    // The size is filled in by picture() above, so it can only be tested afterwards. The image
    // borrows the pixels without copying them.
    if (image.width > 0 && image.height > 0) image.pixels = &pixels;
    return image;
}

float VideoPlayer::outputVolume() const {
    if (!trackEnabled_ || audioOutputMode == AudioOutput::None) return 0;
    // Without a live target, AudioSource mode falls through to the direct route. A target at 0.5
    // under a master volume of 0.8 gives 0.4.
    if (AudioSource* target = target_.get(); target && audioOutputMode == AudioOutput::AudioSource)
        return target->mute ? 0 : std::clamp(target->volume, 0.0f, 1.0f) * audio::masterVolume();
    return directMute_ ? 0 : audio::masterVolume();
}

void VideoPlayer::onEnable() {
    if (playOnAwake && !source.empty()) play();
}

void VideoPlayer::onDisable() { release(); }

void VideoPlayer::onDestroy() { release(); }

void VideoPlayer::update() {
    if (decoder_) decoder_->setVolume(outputVolume());
}

void VideoPlayer::release() {
    decoder_.reset();
    tried_.reset();
}

namespace video {

std::string mediaPath(const std::string& file) { return Engine::current().options().assetDir + "/media/" + file; }

std::function<DrawImage()> textureOf(VideoPlayer& player) {
    // The returned function may outlive the player, so it holds a Ref it can test, not a plain
    // reference.
    Ref<VideoPlayer> ref(player);
    return [ref] { return ref ? ref->texture() : DrawImage{}; };
}

}  // namespace video
}  // namespace mm
