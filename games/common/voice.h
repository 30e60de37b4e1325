// The one voice channel of a scene: the Voice on the object tagged "Voice" says
// lines, each a list of clips played one after another. A new line cuts the old;
// the music is lowered while it speaks; it follows the master volume (and so
// the menus' sound switch) and has its own level for the grown-ups' settings.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/object.h"

namespace mm::common {

using Line = std::vector<std::string>;  // clip names, said in order

// The clips that say a number: 0 to 1,000 in words ("three hundred and forty-five"
// is num_3 num_hundred num_and num_40 num_5), a larger one digit by digit; a
// negative number says nothing.
Line numberClips(long long n);
// One part of a line: a clip, or a number said in words.
struct Said {
    Said(const char* clip) : clips{clip} {}
    Said(std::string clip) : clips{std::move(clip)} {}
    Said(int n) : clips(numberClips(n)) {}
    Said(long long n) : clips(numberClips(n)) {}
    Line clips;
};
// A line of clips and numbers: line({"say_make", 345}).
Line line(std::initializer_list<Said> parts);

// The endings every game says: "Well done!", "Try again!", "Time is up!", and
// "Game over. You got five points."
inline const Line kWellDone{"well_done"};
inline const Line kTryAgain{"say_try_again"};
inline const Line kTimeUp{"say_time_up"};
Line gameOver(long long score);

class Voice : public Component {
public:
    MM_COMPONENT(Voice)
    float volume = 1;      // the voice's own level (0..1), under the master volume
    std::string greeting;  // a clip said when the scene starts (a home's name and how to start), or none

    // Says the line from its first clip, cutting what is said now; an empty line only cuts.
    void say(Line line);
    // Says a question's prompt and keeps it for sayAgain. An ending being said
    // ("Well done!", "Time is up!") is heard out first; a prompt being said is cut.
    void ask(Line prompt);
    // Says a line in the middle of a question: a prompt it cuts short (or that
    // was still to come) is said after it, from its start.
    void interject(Line line);
    // Says the last prompt again; nothing when there was none.
    void sayAgain();
    void stop();
    bool speaking() const;

    void start() override;
    void update() override;
    void onDisable() override;
    void fields(FieldVisitor& f) override {
        f("volume", volume);
        f("greeting", greeting);
    }

private:
    void next();
    void restoreMusic();
    Line line_;
    std::size_t next_ = 0;
    static constexpr std::size_t kNoPrompt = static_cast<std::size_t>(-1);
    Line prompt_;
    std::size_t promptAt_ = kNoPrompt;  // where in line_ the kept prompt begins
    bool lowered_ = false;              // this voice lowered the music and gives it back at the end
};

// The active scene's voice, or null when it has none (then the calls below do nothing).
Voice* findVoice();
void say(Line line);
void ask(Line prompt);
void interject(Line line);
void sayAgain();
bool speaking();

}  // namespace mm::common
