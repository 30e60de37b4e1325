// The tutorial video players: each plays its kit's video on the panel it sits
// on when the panel opens, and closes the panel when the video ends.
#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/object.h"
#include "platform/ui.h"
#include "platform/video.h"

namespace mm {

// What the players share; each copy names its file and its extra log line.
class TutorialVideo : public Component {
public:
    Ref<RawImage> image;       // where the video is shown
    std::string videoToPlay;   // a clip reference; playback never reads it
    Ref<VideoPlayer> player;   // the player on this object, taken when enabled
    Ref<AudioSource> audioSource;  // carries the video's sound

    void onEnable() override;
    // Prepares (waiting 2 s at most once), plays, and closes the panel at the end.
    Sequence playVideo();
    void fields(FieldVisitor& f) override {
        f("image", image);
        f("videoToPlay", videoToPlay);
        f("player", player);
        f("audioSource", audioSource);
    }

protected:
    // `extraLine` (or null) is written just before "Preparing Video".
    TutorialVideo(const char* file, const char* extraLine) : file_(file), extraLine_(extraLine) {}

private:
    const char* file_;
    const char* extraLine_;
};

class StreamVideo : public TutorialVideo {
public:
    MM_COMPONENT(StreamVideo)
    StreamVideo() : TutorialVideo("oppositekit.mp4", "Check for video player bool status") {}
};

class StreamVideo1 : public TutorialVideo {
public:
    MM_COMPONENT(StreamVideo1)
    StreamVideo1() : TutorialVideo("hundredboard.mp4", nullptr) {}
};

class StreamVideo2 : public TutorialVideo {
public:
    MM_COMPONENT(StreamVideo2)
    StreamVideo2() : TutorialVideo("SingleDigit.mp4", nullptr) {}
};

// The shape game's video.
class StreamVideo3 : public TutorialVideo {
public:
    MM_COMPONENT(StreamVideo3)
    StreamVideo3() : TutorialVideo("shapes.mp4", nullptr) {}
};

}  // namespace mm
