// Video playback from the app's read-only media folder. A VideoPlayer sits on an
// object; its picture is shown by a RawImage and its sound goes to an audio
// source (following that source's volume and the master volume) or out directly.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/object.h"

namespace mm {

class VideoDecoder;

class VideoPlayer : public Component {
public:
    MM_COMPONENT(VideoPlayer)
    enum class AudioOutput {
        None,
        AudioSource,
        Direct
    };

    bool playOnAwake = true;  // starts by itself when its object becomes active
    std::string source;       // path of the video file; set it before prepare()
    AudioOutput audioOutputMode = AudioOutput::Direct;

    // Sound routing. Videos carry one sound track, 0; other track numbers are ignored.
    // AudioSource mode with a target follows the target's volume and mute and the
    // master volume; otherwise the master volume, silenced by the direct mute.
    // A disabled track and the None mode are silent.
    void enableAudioTrack(int track, bool on);
    void setTargetAudioSource(int track, AudioSource* target);
    void setDirectAudioMute(int track, bool mute);
    bool directAudioMute(int track) const;

    // Starts loading the file in the background; a file that cannot be opened
    // writes one diagnostic line and leaves the player without a video.
    void prepare();
    bool isPrepared() const;            // true once the first picture can be shown
    void play();                        // prepares first when this source has not been tried yet
    void stop();                        // ends playback and lets the file go
    bool isPlaying() const;             // true while the video plays; false once it has ended
    std::int64_t frame() const;         // the picture now shown
    void setFrame(std::int64_t frame);  // seeks
    std::uint64_t frameCount() const;   // 0 until known
    // The picture, for RawImage::texture; empty until the first picture.
    DrawImage texture() const;
    // The volume the sound goes out at now (0..1), from the routing above.
    float outputVolume() const;

    void onEnable() override;  // plays when playOnAwake and a source is set
    void onDisable() override;
    void onDestroy() override;
    void update() override;  // follows the routed volume
    void fields(FieldVisitor& f) override {
        f("playOnAwake", playOnAwake);
        f("source", source);
    }
    VideoPlayer() = default;
    VideoPlayer(const VideoPlayer& other);  // a copy has no decoder yet

private:
    void release();
    std::shared_ptr<VideoDecoder> decoder_;
    std::optional<std::string> tried_;  // the source last prepared, until the player lets go
    bool trackEnabled_ = true;
    bool directMute_ = false;
    Ref<AudioSource> target_;
};

namespace video {
// The path of a file in the app's read-only media folder.
std::string mediaPath(const std::string& file);
// A picture source for RawImage::texture that shows the player's current picture
// while the player lives, and nothing after.
std::function<DrawImage()> textureOf(VideoPlayer& player);
}  // namespace video

}  // namespace mm
