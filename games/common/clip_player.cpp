/*
 * Plays a clip when its name matches one that load has filled in; before that the names are empty
 * and there is no source, so play does nothing.
 */
#include "games/common/clip_player.h"

namespace mm::common {

ClipPlayer::ClipPlayer(std::initializer_list<const char*> clips) : names_(clips), loaded_(clips.size()) {}

void ClipPlayer::load(Object& player) {
    for (std::size_t i = 0; i < names_.size(); ++i) loaded_[i] = names_[i];
    source = player.get<AudioSource>();
}

void ClipPlayer::play(const std::string& clip) const {
    if (!source) return;
    for (const std::string& loaded : loaded_)
        if (!loaded.empty() && clip == loaded) source->playOneShot(loaded);
}

}  // namespace mm::common
