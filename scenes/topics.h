// The topics: a card per game on the topics screen, and its switch in the grown-ups' corner.
#pragma once

namespace mm::scenes {

// The entry scene its card opens, its words and picture.
struct Topic {
    const char* scene;
    const char* label;
    const char* picture;
};

// A game adds its card here when its entry scene exists; the screen holds nine.
inline constexpr Topic kTopics[] = {
    {"Menu_Add", "Birds come", "topic_birds_come"},
    {"Menu_Minus", "Birds fly away", "topic_birds_leave"},
    {"Menu_AddMinus", "Birds mixed", "topic_birds_mixed"},
    {"PlaceValue_Home", "Honey numbers", "topic_place_value"},
    {"HomeScreen", "Skip counting", "topic_skip_counting"},
    {"Tortoise_Home", "Tortoise spots", "topic_tortoise"},
    {"Length2_Home", "How long?", "topic_length"},
    {"NumberKit_Home", "Number kit", "topic_number_kit"},
    {"Tess1Menu", "Shape puzzles", "topic_shapes"},
};

}  // namespace mm::scenes
