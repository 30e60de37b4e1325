// Prints the composed prompts bench/voice.sh listens to, one a line:
// WORDS|CLIP CLIP ..., put together by the voice channel's own composition.
#include <iostream>

#include "games/common/voice.h"

// Pairs the English words each prompt should say with the clips that line() and gameOver() compose
// for it, then writes the pairs to standard output in table order. The words are typed by hand
// while the clips are computed, so a change in the composition alters only the part after the bar.
int main() {
    using mm::common::line;
    // Both halves of a row must change together: turning 14 into 15 also means writing fifteen.
    struct Sample {
        const char* words;
        mm::common::Line clips;
    };
    // The scores cover different wordings: 1 takes the singular point, 1000 is one thousand, and
    // 1234 is expected digit by digit.
    const Sample samples[] = {
        {"start from fourteen jump by four all the way to thirty", line({"say_start_from", 14, "say_jump_by", 4, "say_all_the_way_to", 30})},
        {"start from sixty two jump by nine all the way to ninety eight", line({"say_start_from", 62, "say_jump_by", 9, "say_all_the_way_to", 98})},
        {"make three hundred and forty five", line({"say_make", 345})},
        {"make nine hundred and ninety eight", line({"say_make", 998})},
        {"make one hundred and seven", line({"say_make", 107})},
        {"each friend is worth five how many friends make twenty", line({"say_each_friend_is_worth", 5, "say_how_many_friends_make", 20})},
        {"shoot the comet that makes eighteen", line({"say_shoot_the_comet_that_makes", 18})},
        {"game over you got five points", mm::common::gameOver(5)},
        {"game over you got one point", mm::common::gameOver(1)},
        {"game over you got one thousand points", mm::common::gameOver(1000)},
        {"game over you got one two three four points", mm::common::gameOver(1234)},
        // a prompt heard after the ending before it
        {"time is up how many spots", line({"say_time_up", "say_how_many_spots"})},
        {"well done shoot the comet that makes eighteen", line({"well_done", "say_shoot_the_comet_that_makes", 18})},
        {"well done start from eighteen jump by three all the way to thirty",
         line({"well_done", "say_start_from", 18, "say_jump_by", 3, "say_all_the_way_to", 30})},
        {"seven", line({7})},
        {"fifteen", line({15})},
        {"forty", line({40})},
    };
    for (const Sample& s : samples) {
        std::cout << s.words << '|';
        // The space precedes every clip but the first, so none follows the bar or ends the line.
        for (std::size_t i = 0; i < s.clips.size(); ++i) std::cout << (i ? " " : "") << s.clips[i];
        std::cout << '\n';
    }
}
