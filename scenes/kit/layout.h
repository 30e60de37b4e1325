// Sizes and places every screen shares, in reference pixels (1920 x 1080, from
// the centre, y up). Touch targets are at least 120 x 120.
#pragma once

#include "platform/geometry.h"

namespace mm::kit::layout {

inline constexpr Vec2 kPanel{1100, 700};         // pause, result and how-to-play panels
inline constexpr Vec2 kConfirmPanel{1200, 600};  // the quit question
inline constexpr float kConfirmButtonX = 420;    // its Yes left and No right, clear of the title's Play
inline constexpr Vec2 kPanelButton{260, 170};    // the big buttons on a panel
inline constexpr float kPanelButtonStep = 330;   // between their centres
inline constexpr float kPanelButtonsY = -190;
inline constexpr Vec2 kChoiceButton{300, 180};       // Yes / No, Resume / Home
inline constexpr Vec2 kRoundButton{140, 140};        // corner buttons: pause, back, sound, quit
inline constexpr Vec2 kSmallCornerButton{120, 120};  // the grown-ups' gear: the smallest touch target
inline constexpr Vec2 kPlayButton{520, 220};         // the big Play on a title or home screen
inline constexpr Vec2 kAnswerButton{260, 180};       // an answer with a number at 96 px
// Corner buttons of menus and home screens.
inline constexpr Vec2 kTopLeft{-820, 420};
inline constexpr Vec2 kTopRight{820, 420};
inline constexpr Vec2 kBottomLeft{-820, -420};
inline constexpr Vec2 kBottomRight{832, -432};  // a small button 68 px from both edges

// The clear margin along every edge, and the centre's height of an item `height`
// tall in the top bar (or along the bottom) that keeps it.
inline constexpr float kEdgeMargin = 48;
constexpr float topRow(float height) { return 540 - kEdgeMargin - height / 2; }
constexpr float bottomRow(float height) { return -topRow(height); }

}  // namespace mm::kit::layout
