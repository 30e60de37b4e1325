// The shape game menu's how-to-play panel.
#pragma once

#include "games/common/how_to_play_panel.h"

namespace mm {

class Tess1HowToPlay : public HowToPlayPanel {
public:
    MM_COMPONENT(Tess1HowToPlay)
};

}  // namespace mm
