/*
 * Builds a game's home screen from a HomeDef and wires the sound switch and the quit question into
 * the HomeMenu it is given, which must exist first because buttons are bound to it. Parts such as
 * the music, the back button and Play are left out when their name is empty. The score texts come
 * back in the Home for the game to fill. The video functions stand apart: they make players that
 * do not start by themselves, and the panel's parts are returned for howToPlayPanel to join.
 */
#include "scenes/kit/home_screen.h"

#include <cctype>

#include "games/common/voice.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/panels.h"
#include "shell/navigation.h"

namespace mm::kit {

namespace {

constexpr float kSoundX = 650, kHowToPlayX = 480;

void corner(Object& ui, const Action& action, Vec2 at, const char* icon) {
    if (!action.name.empty()) button(ui, {action.name, at, layout::kRoundButton, Style::Round, "", icon}, action.onClick);
}

void scoreBoard(Object& ui, const HomeDef& def, Home& home) {
    if (def.scores.empty()) return;
    float x = def.columnX;
    text(ui, "BestScores", def.scoresHeading, {x, -20}, {880, 80}, 52);
    for (std::size_t row = 0; row < def.scores.size(); ++row) {
        const ScoreLine& line = def.scores[row];
        // Rows are 110 apart and plates 100 high, which leaves 10 between them: row 0 is at y =
        // -110, row 1 at -220.
        Object& plate = node(ui, "Plate" + line.name, {x + 30, -110 - 110.0f * row}, {880, 100});
        image(plate, "Plate", "plate", {0, 0}, {880, 100});
        // The label keeps to the left third, the best score (up to ten digits) has the rest.
        auto& label = text(plate, "Label", line.label, {-240, 0}, {320, 90}, 48);
        label.align = TextAlign::Left;
        auto& best = text(plate, line.name, "", {160, 0}, {480, 90}, 48);
        best.align = TextAlign::Right;
        best.wrap = false;  // a long best score is set smaller, on its plate
        // Pushed in the order of def.scores, so a caller can match text i to its own entry i.
        home.scores.push_back(&best);
    }
}

// "How long?" greets with home_how_long: the title in lower case, words joined by "_".
std::string greetingClip(const std::string& title) {
    std::string clip = "home";
    // Starts true so that the first word also gets its "_" after "home". Other characters just set
    // the flag, so several in a row give one "_", and those at the end, such as the "?" in "How
    // long?", give none.
    bool gap = true;
    for (char c : title) {
        // The cast matters: isalnum and tolower are undefined for a negative char, which a byte
        // beyond ASCII can be.
        if (std::isalnum(static_cast<unsigned char>(c))) {
            if (gap) clip += '_';
            clip += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            gap = false;
        } else {
            gap = true;
        }
    }
    return clip;
}

}  // namespace

Home homeScreen(Scene& scene, HomeMenu& menu, const HomeDef& def) {
    Home home;
    camera(scene);
    backdrop(scene, "meadow_bg");
    if (!def.music.empty()) music(scene, def.music);
    voice(scene).greeting = greetingClip(def.title);
    Object& ui = canvas(scene, "Canvas");
    home.ui = &ui;
    if (!def.backTo.empty()) {
        // The name is turned into a build number while the screen is built, and the button is
        // bound to that number.
        auto& back = scene.create("LoadSceneScript").add<LoadSceneScript>();
        button(ui, {"LoadScene", layout::kTopLeft, layout::kRoundButton, Style::Round, "", "icon_back"},
               bind<BuildNumberNavigation, int>(back, &BuildNumberNavigation::LoadScene, scene::buildNumber(def.backTo)));
    }
    corner(ui, def.website, layout::kBottomLeft, "icon_globe");
    corner(ui, def.howToPlay, {kHowToPlayX, layout::kTopRight.y}, "icon_question");
    // Each half of the sound switch shows the sound as it is now: a crossed speaker while it is off.
    if (def.soundSwitch) {
        // volOn and volOff share one spot and both are handed to the menu; which of them shows is
        // not decided here.
        menu.volOn = button(ui, {"volOn", {kSoundX, layout::kTopRight.y}, layout::kRoundButton, Style::Round, "", "icon_sound_off"},
                            bind(menu, &HomeMenu::VolumeOn))
                         .object();
        menu.volOff = button(ui, {"volOff", {kSoundX, layout::kTopRight.y}, layout::kRoundButton, Style::Round, "", "icon_sound_on"},
                             bind(menu, &HomeMenu::VolumeOff))
                          .object();
    }
    corner(ui, {"Exit", bind(menu, &HomeMenu::Exit)}, layout::kTopRight, "icon_close");

    text(ui, "Heading", def.title, {def.columnX, 410}, {820, 150}, 100);
    if (!def.subtitle.empty()) text(ui, "Subtitle", def.subtitle, {def.columnX, 315}, {1100, 70}, 48);  // clear of the back button
    if (!def.play.name.empty())
        button(ui, {def.play.name, {def.columnX, 140}, layout::kPlayButton, Style::Primary, "Play", "icon_play", 110},
               def.play.onClick);
    scoreBoard(ui, def, home);
    // Yes runs the game's own def.quit, while No goes to the menu, which also holds the panel.
    menu.sureScreen = quitQuestion(ui, "sureScreen", {"Yes", "", def.quit}, {"No", "", bind(menu, &HomeMenu::No)});
    return home;
}

VideoPlayer& menuVideo(Scene& scene, const std::string& name) {
    auto& player = scene.create(name).add<VideoPlayer>();
    player.playOnAwake = false;
    return player;
}

VideoPanel videoPanel(Object& ui, const std::string& name, std::function<void()> onClose) {
    const Vec2 size = layout::kPanel;
    VideoPanel v;
    Object& p = panel(ui, name, "How to play", size);
    v.panel = &p;
    v.player = &p.add<VideoPlayer>();
    v.player->playOnAwake = false;
    image(p, "Screen", "white", {0, -20}, {704, 396}, palette::text);
    image(p, "Waiting", "icon_play", {0, -20}, {160, 160});
    // Shares its centre with the screen and the waiting icon, and has the screen's full size, 704
    // by 396, which is 16:9.
    v.picture = &node(p, "image", {0, -20}, {704, 396}).add<RawImage>();
    Object& slider = node(p, "videoSlider", {0, -280}, {760, 120});
    image(slider, "Track", "bar_back", {0, 0}, {760, 44});
    auto& played = image(slider, "Played", "bar_fill", {0, 0}, {760, 44});
    // Starts at the left end of the 760-wide track, x = -380, the place for a video that has not
    // begun.
    auto& knob = image(slider, "Handle", "button_round_primary", {-380, 0}, {80, 80});
    slider.add<Image>().color = {0, 0, 0, 0};  // the whole strip takes the touch, not just the bar
    auto& track = slider.add<Slider>();
    track.fillImage = played;
    track.handle = knob.object();
    v.slider = &slider;
    button(p, {"close", {size.x / 2 - 90, size.y / 2 - 90}, {130, 130}, Style::Round, "", "icon_close"},
           std::move(onClose));
    return v;
}

}  // namespace mm::kit
