// Sound through the page's Web Audio context. A clip is known when the build
// put it in the app's file list; it is fetched and decoded on first load, and a
// voice asked for before the clip is decoded starts as soon as it is.
#pragma once

#include "platform/host.h"

namespace mm::web {

class WebAudio : public AudioOutput {
public:
    bool load(const std::string& clip, std::string& why) override;
    int play(const std::string& clip, float volume, bool loop) override;
    void setVolume(int voice, float volume) override;
    void pause(int voice) override;
    void resume(int voice) override;
    void stop(int voice) override;
    bool isActive(int voice) override;
};

}  // namespace mm::web
