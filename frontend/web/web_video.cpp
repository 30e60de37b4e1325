/*
 * Wraps one page video, known by the number `MM.video.open` returns, as a VideoDecoder.
 * openWebVideo() creates the object and opens it, the playback calls pass the number on, and the
 * destructor closes it. The page learns the address of marker_ at opening, and picture() hands out
 * that same buffer, which is how a drawn image leads back to its video.
 */
#include "frontend/web/web_video.h"

#include <emscripten.h>

#include <vector>

namespace mm::web {
namespace {

EM_JS(int, mm_video_open, (const char* path, const unsigned char* marker), {
    return MM.video.open(UTF8ToString(path), marker);
});
EM_JS(void, mm_video_close, (int id), { MM.video.close(id); });
EM_JS(int, mm_video_prepared, (int id), { return MM.video.prepared(id) ? 1 : 0; });
// Frame numbers cross as doubles, which hold whole numbers exactly up to 2^53, well beyond the
// range of an int.
EM_JS(double, mm_video_frame_count, (int id), { return MM.video.frameCount(id); });
EM_JS(double, mm_video_frame, (int id), { return MM.video.frame(id); });
EM_JS(void, mm_video_seek, (int id, double frame), { MM.video.seek(id, frame); });
EM_JS(void, mm_video_play, (int id), { MM.video.play(id); });
EM_JS(int, mm_video_playing, (int id), { return MM.video.playing(id) ? 1 : 0; });
EM_JS(void, mm_video_volume, (int id, float volume), { MM.video.setVolume(id, volume); });
EM_JS(int, mm_video_serial, (int id), { return MM.video.serial(id); });

class WebVideo final : public VideoDecoder {
public:
    WebVideo() = default;
    ~WebVideo() override {
        if (id_) mm_video_close(id_);
    }
    // A copy would close the same video a second time and carry a marker at an address the page
    // was never given.
    WebVideo(const WebVideo&) = delete;
    WebVideo& operator=(const WebVideo&) = delete;

    bool open(const std::string& path) {
        // marker_ must not be resized or reassigned after this, because the page holds its
        // address. An id of 0 means that nothing is open, and the destructor then has nothing to
        // close.
        id_ = mm_video_open(path.c_str(), marker_.data());
        return id_ != 0;
    }
    bool prepared() override { return mm_video_prepared(id_) != 0; }
    long long frameCount() override { return static_cast<long long>(mm_video_frame_count(id_)); }
    long long frame() override { return static_cast<long long>(mm_video_frame(id_)); }
    void seek(long long frame) override { mm_video_seek(id_, double(frame)); }
    void play() override { mm_video_play(id_); }
    bool playing() override { return mm_video_playing(id_) != 0; }
    void setVolume(float volume) override { mm_video_volume(id_, volume); }
    // One pixel that stands for the element's picture; none until the first picture.
    const std::vector<unsigned char>& picture(int& width, int& height, long& serial) override {
        const bool shown = prepared();
        // The size is 1 by 1 once prepared and 0 by 0 before. The marker's four bytes are just
        // what WebHost::paint() requires for one pixel.
        width = height = shown ? 1 : 0;
        serial = shown ? mm_video_serial(id_) : 0;
        return marker_;
    }

private:
    int id_ = 0;
    std::vector<unsigned char> marker_ = std::vector<unsigned char>(4, 0);  // its address is what the page knows
};

}  // namespace

std::unique_ptr<VideoDecoder> openWebVideo(const std::string& path, std::string& why) {
    auto video = std::make_unique<WebVideo>();
    if (video->open(path)) return video;
    why = "not among the app's files";
    return nullptr;
}

}  // namespace mm::web
