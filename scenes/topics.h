// The topics: a card per game on the topics screen, and its switch in the grown-ups' corner.
#pragma once

#include "games/birds/scene_names.h"
#include "games/length/scene_names.h"
#include "games/number_kit/scene_names.h"
#include "games/place_value/scene_names.h"
#include "games/shapes/scene_names.h"
#include "games/skip_counting/scene_names.h"
#include "games/tortoise/scene_names.h"

namespace mm::scenes {

// The entry scene its card opens, its words and picture.
struct Topic {
    const char* scene;
    const char* label;
    const char* picture;
};

// A game adds its card here when its entry scene exists; the screen holds nine.
inline constexpr Topic kTopics[] = {
    {birds::scenes::MenuAdd, "Birds come", "topic_birds_come"},
    {birds::scenes::MenuMinus, "Birds fly away", "topic_birds_leave"},
    {birds::scenes::MenuAddMinus, "Birds mixed", "topic_birds_mixed"},
    {place_value::scenes::Home, "Honey numbers", "topic_place_value"},
    {skip_counting::scenes::Home, "Skip counting", "topic_skip_counting"},
    {tortoise::scenes::Home, "Tortoise spots", "topic_tortoise"},
    {length::scenes::Home, "How long?", "topic_length"},
    {mm::number_kit::scenes::Home, "Number kit", "topic_number_kit"},
    {shapes::scenes::Menu, "Shape puzzles", "topic_shapes"},
};

}  // namespace mm::scenes
