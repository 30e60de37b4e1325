/*
 * Finds the background music by its tag and sets its volume from what else is sounding.
 */
#include "games/common/music.h"

#include "games/common/panels.h"
#include "games/common/voice.h"

namespace mm::common {

AudioSource* findMusic() {
    Object* music = findWithTag("Music");
    return music ? music->get<AudioSource>() : nullptr;
}

void musicFollowsPanel(const Ref<AudioSource>& music, const Ref<Object>& panel) {
    if (shown(panel) && speaking()) findVoice()->stop();  // the video's own sound takes over
    // The panel is tested first, so its silence wins over the voice's low volume; the volume is
    // set afresh on each call, so closing the panel needs no restore.
    if (music) music->volume = shown(panel) ? kMusicSilent : speaking() ? kMusicUnderVoice
                                                                        : kMusicVolume;
}

}  // namespace mm::common
