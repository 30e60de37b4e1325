// The birds menus' how-to-play panel.
#pragma once

#include "games/common/how_to_play_panel.h"

namespace mm {

class HowToPlay : public HowToPlayPanel {
public:
    MM_COMPONENT(HowToPlay)
};

}  // namespace mm
