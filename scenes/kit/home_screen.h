// A game's menu or home screen: the meadow with its music, a title and subtitle,
// the big Play, the best scores on plates, the corner buttons (back to the
// launcher, website, how to play, the sound switch, quit) and the quit question.
// The game builds its own components first and hands their operations in; each
// button is named after the operation it is bound to. The sound switch and the
// quit question are wired into the home's HomeMenu; the question is drawn over
// all the scene builds after it. The how-to-play video panel is built beside it
// (howToPlayPanel below).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/common/home_menu.h"
#include "games/common/scene_names.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/video.h"
#include "scenes/ui_kit.h"

namespace mm::kit {

// A button bound to an operation; an empty name leaves the button out.
struct Action {
    std::string name{};
    std::function<void()> onClick{};
};

// A plate with a label on the left and a text named `name` on the right (the
// game's menu component writes the number into it).
struct ScoreLine {
    std::string label{};
    std::string name{};
};

struct HomeDef {
    std::string title{}, subtitle{};
    float columnX = -300;  // where the words, Play and the scores stand: left of the home's picture
    Action play{};         // the big "Play"
    std::string scoresHeading = "Best scores";
    std::vector<ScoreLine> scores{};
    std::string backTo = common::scenes::Launcher;  // the back button's scene, loaded by build number; empty: none
    Action website{}, howToPlay{};
    bool soundSwitch = true;  // "volOn" and "volOff", bound to the menu's VolumeOn and VolumeOff
    // Yes on the quit question "sureScreen", which "Exit" (the menu's Exit) opens
    // and No (the menu's No) closes.
    std::function<void()> quit{};
    std::string music = "music_meadow";  // empty: the game brings its own music object
};

struct Home {
    Object* ui = nullptr;         // the canvas, for the game's own elements and panels
    std::vector<Text*> scores{};  // in the order of HomeDef::scores
};

Home homeScreen(Scene& scene, HomeMenu& menu, const HomeDef& def);

// A video player that stays unplayed on the screen; its sound follows the sound switch.
VideoPlayer& menuVideo(Scene& scene, const std::string& name = "vid");

// The parts of a how-to-play video panel, before its player and slider components.
struct VideoPanel {
    Object* panel = nullptr;
    VideoPlayer* player = nullptr;
    RawImage* picture = nullptr;
    Object* slider = nullptr;
};
VideoPanel videoPanel(Object& ui, const std::string& name, std::function<void()> onClose);

// The how-to-play panel of one tutorial video: `Player` (StreamVideo, StreamVideo1,
// ...) plays `video` of the media folder on the panel, so the panel closes when the
// video ends, and `Scrubber` (SliderControl, ...) sits on its slider. Built hidden.
template <class Player, class Scrubber>
Object& howToPlayPanel(Object& ui, const std::string& video, std::function<void()> onClose,
                       const std::string& name = "HTPScreen") {
    VideoPanel v = videoPanel(ui, name, std::move(onClose));
    auto& player = v.panel->add<Player>();
    player.file = video;
    player.image = *v.picture;
    v.slider->add<Scrubber>().video = *v.player;
    return *v.panel;
}

}  // namespace mm::kit
