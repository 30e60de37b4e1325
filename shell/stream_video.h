// The tutorial video players: each plays the video its scene names on the panel
// it sits on when the panel opens, and closes the panel when the video ends.
#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/object.h"
#include "platform/ui.h"
#include "platform/video.h"

namespace mm {

// A tutorial video player; the scene that puts it on a panel names its video.
class TutorialVideo : public Component {
public:
    std::string file;              // the video in the media folder
    std::string extraLine;         // written just before "Preparing Video"; empty: none
    Ref<RawImage> image;           // where the video is shown
    std::string videoToPlay;       // a clip reference; playback never reads it
    Ref<VideoPlayer> player;       // the player on this object, taken when enabled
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
};

class StreamVideo : public TutorialVideo {
public:
    MM_COMPONENT(StreamVideo)
};

class StreamVideo1 : public TutorialVideo {
public:
    MM_COMPONENT(StreamVideo1)
};

class StreamVideo2 : public TutorialVideo {
public:
    MM_COMPONENT(StreamVideo2)
};

class StreamVideo3 : public TutorialVideo {
public:
    MM_COMPONENT(StreamVideo3)
};

}  // namespace mm
