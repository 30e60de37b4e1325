/*
 * Each enabling starts a fresh run of one sequence: it routes the player's sound to an audio
 * source on the same object, prepares the file, shows the player's texture, plays, and then looks
 * once a frame until playback stops.
 */
#include "shell/stream_video.h"

#include "platform/os.h"

namespace mm {

void TutorialVideo::onEnable() {
    player = object().get<VideoPlayer>();
    startSequence(playVideo());
}

Sequence TutorialVideo::playVideo() {
    if (!player) co_return;
    // The player lives as long as its object, and so does this sequence.
    VideoPlayer& p = *player;
    if (!audioSource) audioSource = object().add<AudioSource>();  // later openings reuse it
    p.playOnAwake = false;
    audioSource->playOnAwake = false;
    audioSource->pause();
    p.audioOutputMode = VideoPlayer::AudioOutput::AudioSource;
    p.enableAudioTrack(0, true);
    p.setTargetAudioSource(0, audioSource.get());
    p.source = video::mediaPath(file);
    p.prepare();

    // A single wait, not a loop: after it the video is shown and played without asking isPrepared
    // again.
    if (!p.isPrepared()) {
        if (!extraLine.empty()) os::log(extraLine);
        os::log("Preparing Video");
        co_await wait(2);
    }
    os::log("Done Preparing Video");
    if (RawImage* shown = image.get()) shown->texture = video::textureOf(p);
    p.play();
    os::log("Playing Video");

    while (p.isPlaying()) co_await nextFrame();
    os::log("Done Playing Video");
    object().setActive(false);
}

}  // namespace mm
