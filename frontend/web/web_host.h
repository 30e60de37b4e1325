// The browser host: paints each frame onto the page's canvas, takes the page's
// pointer and key events, plays sound through Web Audio and keeps each child's
// store file mirrored into the page's local storage. The page's own script
// (page/*.js) does the browser's part; this side only calls it.
#pragma once

#include <map>
#include <set>
#include <string>

#include "frontend/web/web_audio.h"
#include "platform/host.h"
#include "platform/profiles.h"

namespace mm::web {

class WebHost : public Host {
public:
    double beginFrame(InputBatch& input) override;
    void present(const DrawList& frame) override;
    AudioOutput& audio() override { return audio_; }
    std::unique_ptr<VideoDecoder> openVideo(const std::string& path, std::string& why) override;
    UrlOpen openUrl(const std::string& url) override;
    // A download of the file, named so.
    std::string offerFile(const std::string& path, const std::string& name) override;
    // Closes the tab or the installed app's window where the browser lets a page,
    // else goes back to the page before; the frames go on until the page is gone.
    void quit() override;
    bool closing() override { return false; }
    void keepScreenOn(bool on) override;
    void log(const std::string& line) override;

    // Input from the page, for the next frame.
    void push(PointerEvent e) { pending_.pointer.push_back(e); }
    void push(KeyEvent e) { pending_.keys.push_back(e); }
    // Copies every key the chosen child's store file changed since the last call into
    // local storage, all of them or (when the browser keeps some not) none. A child
    // removed loses their values there, and a new child starts with none.
    void mirrorStores(const Profiles& children);

private:
    void paint(const DrawList& frame);
    void mirrorStore();
    int child_ = 0;           // whose store is mirrored
    std::set<int> children_;  // the children at the last call
    std::string storePath_, storeSeen_;
    std::map<std::string, int> kept_;  // what the local storage holds of the child's
    WebAudio audio_;
    InputBatch pending_;
    DrawList last_;
    bool painted_ = false;
    double lastTime_ = -1;
};

// A child's store file as the local storage holds it: one "key=value" line for
// every entry whose value is a whole 32-bit number.
std::string storeFromLocalStorage(int child);

}  // namespace mm::web
