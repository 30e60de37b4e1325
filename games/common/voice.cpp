/*
 * Plays a line of clips through the object's one AudioSource. say stores the line, lowers the
 * music and starts the first clip; update then watches the source and has next start each
 * following clip, until the line runs out and the music is restored. ask, interject and sayAgain
 * build on say, which clears promptAt_, so they set it again afterwards. The free functions at the
 * end pass their calls to the active scene's Voice.
 */
#include "games/common/voice.h"

#include <algorithm>

#include "games/common/music.h"

namespace mm::common {

namespace {
std::string num(long long n) { return "num_" + std::to_string(n); }

void belowHundred(Line& line, long long n) {
    // A number from 0 to 19 is one clip; 45 becomes num_40 and num_5, and 40 is num_40 alone.
    if (n < 20) {
        line.push_back(num(n));
        return;
    }
    line.push_back(num(n / 10 * 10));
    if (n % 10) line.push_back(num(n % 10));
}
}  // namespace

Line numberClips(long long n) {
    Line line;
    if (n < 0) return line;
    if (n == 1000) return {num(1), "num_thousand"};
    if (n > 1000) {
        // 1234 gives num_1 num_2 num_3 num_4.
        for (char digit : std::to_string(n)) line.push_back(num(digit - '0'));
        return line;
    }
    if (n >= 100) {
        line = {num(n / 100), "num_hundred"};
        if (n % 100 == 0) return line;
        line.push_back("num_and");
    }
    belowHundred(line, n % 100);
    return line;
}

Line line(std::initializer_list<Said> parts) {
    Line all;
    for (const Said& part : parts) all.insert(all.end(), part.clips.begin(), part.clips.end());
    return all;
}

Line gameOver(long long score) {
    return line({"say_game_over", "say_you_got", score, score == 1 ? "say_point" : "say_points"});
}

void Voice::say(Line line) {
    line_ = std::move(line);
    next_ = 0;
    promptAt_ = kNoPrompt;
    if (auto* source = object().get<AudioSource>()) source->stop();
    if (line_.empty()) {
        restoreMusic();
        return;
    }
    AudioSource* music = findMusic();
    // When this line cuts another, the music is already down: the test fails and lowered_ stays
    // true from the first line.
    if (music && music->volume > kMusicUnderVoice) {
        music->volume = kMusicUnderVoice;
        lowered_ = true;
    }
    next();
}

void Voice::ask(Line prompt) {
    prompt_ = prompt;
    // next_ is the clip to start next, so it passes promptAt_ once the prompt's first clip has
    // started. With "well_done" playing and a prompt queued behind it, both are 1, and a new
    // prompt replaces the waiting one.
    bool promptBegun = promptAt_ != kNoPrompt && next_ > promptAt_;
    if (!speaking() || promptBegun) {
        say(std::move(prompt));
        promptAt_ = 0;
        return;
    }
    // After the ending being said, in place of a prompt still waiting there.
    line_.resize(std::min(promptAt_, line_.size()));
    promptAt_ = line_.size();
    line_.insert(line_.end(), prompt.begin(), prompt.end());
}

void Voice::interject(Line line) {
    bool promptDue = speaking() && promptAt_ != kNoPrompt;
    // Where the prompt will begin, taken before it is appended.
    std::size_t at = line.size();
    if (promptDue) line.insert(line.end(), prompt_.begin(), prompt_.end());
    say(std::move(line));
    if (promptDue) promptAt_ = at;
}

void Voice::sayAgain() {
    if (prompt_.empty()) return;
    say(prompt_);
    promptAt_ = 0;
}

void Voice::stop() { say({}); }

bool Voice::speaking() const {
    auto* source = object().get<AudioSource>();
    // Between two clips the source is silent while clips are still due, which counts as speaking.
    return next_ < line_.size() || (source && source->isPlaying());
}

void Voice::next() {
    auto* source = object().get<AudioSource>();
    if (!source || next_ >= line_.size()) return;
    source->volume = volume;
    source->channel = SoundChannel::Voice;  // under the grown-ups' voice level
    source->loop = false;
    source->clip = line_[next_++];
    source->play();
}

void Voice::start() {
    if (!greeting.empty()) say({greeting});
}

void Voice::update() {
    auto* source = object().get<AudioSource>();
    if (!source) return;
    source->volume = volume;
    if (source->isPlaying() || source->isPaused()) return;
    if (next_ < line_.size()) {
        next();
    } else if (lowered_) {
        restoreMusic();
    }
}

void Voice::onDisable() {
    line_.clear();
    next_ = 0;
    promptAt_ = kNoPrompt;
    restoreMusic();
}

// The music comes back up unless something else set it since (a video panel silences it).
void Voice::restoreMusic() {
    if (!lowered_) return;
    lowered_ = false;
    AudioSource* music = findMusic();
    // An exact match is enough, since the lowered level was assigned from this same constant.
    if (music && music->volume == kMusicUnderVoice) music->volume = kMusicVolume;
}

Voice* findVoice() {
    Object* o = findWithTag("Voice");
    return o ? o->get<Voice>() : nullptr;
}

void say(Line line) {
    if (Voice* v = findVoice()) v->say(std::move(line));
}

void ask(Line prompt) {
    if (Voice* v = findVoice()) v->ask(std::move(prompt));
}

void interject(Line line) {
    if (Voice* v = findVoice()) v->interject(std::move(line));
}

void sayAgain() {
    if (Voice* v = findVoice()) v->sayAgain();
}

bool speaking() {
    Voice* v = findVoice();
    return v && v->speaking();
}

}  // namespace mm::common
