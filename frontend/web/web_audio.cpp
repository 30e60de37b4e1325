/*
 * Passes the engine's sound calls to the page's `MM.audio` object through small EM_JS functions.
 * Arguments are turned into what JavaScript can take: a C string, a number, or 0 and 1 for a flag.
 * Nothing about clips or voices is stored here; the number play() returns is the handle that the
 * other voice calls send back.
 */
#include "frontend/web/web_audio.h"

#include <emscripten.h>

namespace mm::web {
namespace {

EM_JS(int, mm_audio_load, (const char* clip), { return MM.audio.load(UTF8ToString(clip)) ? 1 : 0; });
EM_JS(int, mm_audio_play, (const char* clip, float volume, int loop), {
    return MM.audio.play(UTF8ToString(clip), volume, loop !== 0);
});
EM_JS(void, mm_audio_volume, (int voice, float volume), { MM.audio.setVolume(voice, volume); });
EM_JS(void, mm_audio_pause, (int voice), { MM.audio.pause(voice); });
EM_JS(void, mm_audio_resume, (int voice), { MM.audio.resume(voice); });
EM_JS(void, mm_audio_stop, (int voice), { MM.audio.stop(voice); });
EM_JS(int, mm_audio_active, (int voice), { return MM.audio.isActive(voice) ? 1 : 0; });

}  // namespace

bool WebAudio::load(const std::string& clip, std::string& why) {
    // `why` is written on failure only; a successful load leaves it as it was.
    if (mm_audio_load(clip.c_str()) != 0) return true;
    why = "not among the page's sounds";
    return false;
}
int WebAudio::play(const std::string& clip, float volume, bool loop) { return mm_audio_play(clip.c_str(), volume, loop); }
void WebAudio::setVolume(int voice, float volume) { mm_audio_volume(voice, volume); }
void WebAudio::pause(int voice) { mm_audio_pause(voice); }
void WebAudio::resume(int voice) { mm_audio_resume(voice); }
void WebAudio::stop(int voice) { mm_audio_stop(voice); }
bool WebAudio::isActive(int voice) { return mm_audio_active(voice) != 0; }

}  // namespace mm::web
