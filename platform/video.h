// Video playback from the app's read-only media folder. A VideoPlayer sits on an
// object; its picture is shown by a RawImage and its sound goes to an audio
// source (following that source's volume and the master volume) or out directly.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/object.h"

namespace mm {

class VideoDecoder;

class VideoPlayer : public Component {
public:
    MM_COMPONENT(VideoPlayer)
    enum class AudioOutput { None, AudioSource, Direct };

    bool playOnAwake = true;   // starts by itself when its object becomes active
    std::string source;        // path of the video file; set it before prepare()
    AudioOutput audioOutputMode = AudioOutput::Direct;

    void enableAudioTrack(int track, bool enabled);
    void setTargetAudioSource(int track, AudioSource* target);
    void setDirectAudioMute(int track, bool mute);
    bool directAudioMute(int track) const;

    void prepare();            // starts loading the file in the background
    bool isPrepared() const;   // true once the first picture can be shown
    void play();               // prepares first when needed
    void stop();
    bool isPlaying() const;    // true while the video plays; false once it has ended
    std::int64_t frame() const;            // the picture now shown
    void setFrame(std::int64_t frame);     // seeks
    std::uint64_t frameCount() const;      // 0 until known
    // The picture, for RawImage::texture; empty until the first picture.
    DrawImage texture() const;

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void fields(FieldVisitor& f) override {
        f("playOnAwake", playOnAwake);
        f("source", source);
    }
    VideoPlayer() = default;
    VideoPlayer(const VideoPlayer& other);  // a copy has no decoder yet

private:
    std::shared_ptr<VideoDecoder> decoder_;
    bool trackEnabled_ = true;
    bool directMute_ = false;
    Ref<AudioSource> target_;
};

namespace video {
// The path of a file in the app's read-only media folder.
std::string mediaPath(const std::string& file);
}  // namespace video

}  // namespace mm
