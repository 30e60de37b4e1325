// The shape game's ten levels: each piece's picture, its cells on a 10 x 4 grid
// (column from the left, row from the bottom, width, height) and how much of
// its colour its shadow keeps. Written by tools/art_shapes.py with the pictures:
// edit it there.
#pragma once

#include <string>
#include <vector>

namespace mm::scenes::shapes {

// Holds the shape puzzles as plain data, with sizes and places in grid cells that kCell turns into
// screen units. The level scene walks kLevels by index and makes two images from each PieceDef: a
// faded slot at its grid place and a full-colour piece of the same size in the tray. The menu
// draws the first level already solved from the same numbers, so an edit to that level changes
// both scenes.
inline constexpr float kCell = 120;

// Filled by position, and four neighbouring fields are ints, so swapping two of them still
// compiles and only shows on the screen. At 120 units a cell the grid is 1200 x 480 and fits the
// 1400 x 560 board with 40 to spare above and below; at 140 it would reach y 400, past the board's
// top at 360.
struct PieceDef {
    // May repeat within a level, as the boat's seven blue domes do, because slots and pieces are
    // named by their place in the list. The size at the end of the name matches width and height
    // in every row here, but the drawn size comes from those two fields, not from the name.
    std::string sprite;
    // A piece has to keep column + width within 10 and row + height within 4. Height has a second
    // limit, the tray's shelf of 250 units: two cells take 240, three would take 360. Columns are
    // not absolute on the screen, since slotAt centres the whole picture. The house spans columns
    // 2 to 6, so its middle is 4, and the red 2x1 at column 3, row 2 lands on x (3 + 1 - 4) x 120
    // = 0 and y -180 + 2.5 x 120 = 120.
    int column, row, width, height;
    // Becomes the alpha of the slot's tint, while the piece in the tray is drawn without a tint.
    // It goes with the colour in the sprite's name, the same in every level, from 0.4 for white to
    // 0.85 for dark.
    float shadow;  // the shadow's opacity
};

struct LevelDef {
    std::string name;
    // The position gives slot and piece their shared number, slot3 and piece3 for the third entry,
    // even though the tray is shuffled. The pieces also set the tray's width: the house has 11
    // cells of width in 10 pieces, so 11 x 120 + 11 gaps of 70 = 2090, just over the minimum of
    // 2080. The fish comes to 1520 and is widened to 2080.
    std::vector<PieceDef> pieces;
};

// The order matters beyond the list itself. The menu shows entry 0 as its picture, and a level's
// index names its template and seeds its tray shuffle with index + 3, so inserting a level
// reshuffles the trays after it. Within a level no two pieces share a cell, which keeps the slots
// from overlapping. A star or cloud at the side counts towards the centring: the boat spans
// columns 1 to 8, and a piece added at column 0 would move all its slots right by half a cell, 60
// units.
inline const std::vector<LevelDef> kLevels = {
    {"house", {
        {"tess_ramp_up_red_1x1", 2, 2, 1, 1, 0.71f},
        {"tess_square_red_2x1", 3, 2, 2, 1, 0.71f},
        {"tess_ramp_down_red_1x1", 5, 2, 1, 1, 0.71f},
        {"tess_square_brown_1x1", 4, 3, 1, 1, 0.74f},
        {"tess_square_orange_1x2", 2, 0, 1, 2, 0.61f},
        {"tess_square_orange_1x2", 5, 0, 1, 2, 0.61f},
        {"tess_square_blue_1x1", 3, 1, 1, 1, 0.63f},
        {"tess_square_blue_1x1", 4, 1, 1, 1, 0.63f},
        {"tess_dome_brown_1x1", 3, 0, 1, 1, 0.74f},
        {"tess_circle_green_1x1", 4, 0, 1, 1, 0.65f},
    }},
    {"boat", {
        {"tess_dome_blue_1x1", 1, 0, 1, 1, 0.63f},
        {"tess_dome_blue_1x1", 2, 0, 1, 1, 0.63f},
        {"tess_dome_blue_1x1", 3, 0, 1, 1, 0.63f},
        {"tess_dome_blue_1x1", 4, 0, 1, 1, 0.63f},
        {"tess_dome_blue_1x1", 5, 0, 1, 1, 0.63f},
        {"tess_dome_blue_1x1", 6, 0, 1, 1, 0.63f},
        {"tess_dome_blue_1x1", 7, 0, 1, 1, 0.63f},
        {"tess_wedge_left_brown_1x1", 1, 1, 1, 1, 0.74f},
        {"tess_square_brown_3x1", 2, 1, 3, 1, 0.74f},
        {"tess_wedge_right_brown_1x1", 5, 1, 1, 1, 0.74f},
        {"tess_ramp_up_yellow_1x2", 2, 2, 1, 2, 0.53f},
        {"tess_square_dark_1x2", 3, 2, 1, 2, 0.85f},
        {"tess_ramp_down_red_1x2", 4, 2, 1, 2, 0.71f},
        {"tess_circle_yellow_1x1", 7, 3, 1, 1, 0.53f},
    }},
    {"rocket", {
        {"tess_tri_up_red_1x1", 4, 3, 1, 1, 0.71f},
        {"tess_circle_yellow_1x1", 4, 2, 1, 1, 0.53f},
        {"tess_square_blue_1x1", 4, 1, 1, 1, 0.63f},
        {"tess_ramp_up_red_1x1", 3, 1, 1, 1, 0.71f},
        {"tess_ramp_down_red_1x1", 5, 1, 1, 1, 0.71f},
        {"tess_tri_down_orange_1x1", 4, 0, 1, 1, 0.61f},
        {"tess_star_yellow_1x1", 1, 3, 1, 1, 0.53f},
        {"tess_star_yellow_1x1", 2, 0, 1, 1, 0.53f},
        {"tess_star_yellow_1x1", 7, 3, 1, 1, 0.53f},
        {"tess_star_yellow_1x1", 8, 1, 1, 1, 0.53f},
        {"tess_circle_violet_1x1", 6, 0, 1, 1, 0.71f},
    }},
    {"cat", {
        {"tess_tri_up_orange_1x1", 3, 3, 1, 1, 0.61f},
        {"tess_tri_up_orange_1x1", 5, 3, 1, 1, 0.61f},
        {"tess_dome_orange_1x1", 4, 3, 1, 1, 0.61f},
        {"tess_square_orange_3x1", 3, 2, 3, 1, 0.61f},
        {"tess_circle_orange_3x2", 3, 0, 3, 2, 0.61f},
        {"tess_ramp_up_orange_1x1", 6, 0, 1, 1, 0.61f},
        {"tess_circle_violet_1x1", 1, 0, 1, 1, 0.71f},
        {"tess_diamond_blue_1x1", 8, 0, 1, 1, 0.63f},
        {"tess_circle_yellow_1x1", 8, 3, 1, 1, 0.53f},
    }},
    {"tree", {
        {"tess_circle_green_3x2", 2, 2, 3, 2, 0.65f},
        {"tess_square_brown_1x2", 3, 0, 1, 2, 0.74f},
        {"tess_circle_pink_1x1", 6, 1, 1, 1, 0.7f},
        {"tess_star_yellow_1x1", 7, 1, 1, 1, 0.53f},
        {"tess_circle_violet_1x1", 8, 1, 1, 1, 0.71f},
        {"tess_dome_green_1x1", 6, 0, 1, 1, 0.65f},
        {"tess_dome_green_1x1", 7, 0, 1, 1, 0.65f},
        {"tess_dome_green_1x1", 8, 0, 1, 1, 0.65f},
        {"tess_dome_green_1x1", 1, 0, 1, 1, 0.65f},
        {"tess_dome_green_1x1", 5, 0, 1, 1, 0.65f},
        {"tess_circle_yellow_1x1", 8, 3, 1, 1, 0.53f},
        {"tess_dome_white_1x1", 6, 3, 1, 1, 0.4f},
    }},
    {"fish", {
        {"tess_diamond_orange_2x2", 3, 1, 2, 2, 0.61f},
        {"tess_tri_right_orange_1x2", 2, 1, 1, 2, 0.61f},
        {"tess_ramp_down_red_1x1", 4, 3, 1, 1, 0.71f},
        {"tess_circle_blue_1x1", 6, 2, 1, 1, 0.63f},
        {"tess_circle_blue_1x1", 6, 3, 1, 1, 0.63f},
        {"tess_circle_blue_1x1", 7, 3, 1, 1, 0.63f},
        {"tess_star_pink_1x1", 6, 0, 1, 1, 0.7f},
    }},
    {"car", {
        {"tess_square_red_4x1", 2, 1, 4, 1, 0.71f},
        {"tess_ramp_up_blue_1x1", 3, 2, 1, 1, 0.63f},
        {"tess_square_blue_1x1", 4, 2, 1, 1, 0.63f},
        {"tess_ramp_down_blue_1x1", 5, 2, 1, 1, 0.63f},
        {"tess_circle_dark_1x1", 2, 0, 1, 1, 0.85f},
        {"tess_circle_dark_1x1", 5, 0, 1, 1, 0.85f},
        {"tess_circle_yellow_1x1", 6, 1, 1, 1, 0.53f},
        {"tess_circle_green_1x1", 8, 2, 1, 1, 0.65f},
        {"tess_square_brown_1x1", 8, 1, 1, 1, 0.74f},
        {"tess_star_yellow_1x1", 0, 3, 1, 1, 0.53f},
        {"tess_dome_white_1x1", 7, 3, 1, 1, 0.4f},
    }},
    {"train", {
        {"tess_square_red_1x2", 1, 1, 1, 2, 0.71f},
        {"tess_square_orange_2x1", 2, 1, 2, 1, 0.61f},
        {"tess_square_dark_1x1", 3, 2, 1, 1, 0.85f},
        {"tess_circle_dark_1x1", 1, 0, 1, 1, 0.85f},
        {"tess_circle_dark_1x1", 2, 0, 1, 1, 0.85f},
        {"tess_circle_dark_1x1", 3, 0, 1, 1, 0.85f},
        {"tess_circle_dark_1x1", 5, 0, 1, 1, 0.85f},
        {"tess_circle_dark_1x1", 6, 0, 1, 1, 0.85f},
        {"tess_circle_dark_1x1", 8, 0, 1, 1, 0.85f},
        {"tess_circle_dark_1x1", 9, 0, 1, 1, 0.85f},
        {"tess_square_blue_2x1", 5, 1, 2, 1, 0.63f},
        {"tess_square_blue_2x1", 8, 1, 2, 1, 0.63f},
        {"tess_star_yellow_1x1", 5, 2, 1, 1, 0.53f},
        {"tess_circle_violet_1x1", 6, 2, 1, 1, 0.71f},
        {"tess_dome_green_1x1", 8, 2, 1, 1, 0.65f},
        {"tess_square_pink_1x1", 9, 2, 1, 1, 0.7f},
        {"tess_dome_white_1x1", 3, 3, 1, 1, 0.4f},
    }},
    {"castle", {
        {"tess_square_brown_1x2", 2, 0, 1, 2, 0.74f},
        {"tess_square_brown_1x2", 6, 0, 1, 2, 0.74f},
        {"tess_tri_up_red_1x1", 2, 2, 1, 1, 0.71f},
        {"tess_tri_up_red_1x1", 6, 2, 1, 1, 0.71f},
        {"tess_square_blue_1x1", 3, 0, 1, 1, 0.63f},
        {"tess_square_blue_1x1", 5, 0, 1, 1, 0.63f},
        {"tess_square_blue_1x1", 3, 1, 1, 1, 0.63f},
        {"tess_square_blue_1x1", 5, 1, 1, 1, 0.63f},
        {"tess_dome_brown_1x1", 4, 0, 1, 1, 0.74f},
        {"tess_circle_yellow_1x1", 4, 1, 1, 1, 0.53f},
        {"tess_tri_right_yellow_1x1", 4, 2, 1, 1, 0.53f},
        {"tess_circle_yellow_1x1", 8, 3, 1, 1, 0.53f},
    }},
    {"town", {
        {"tess_tri_up_red_1x1", 0, 2, 1, 1, 0.71f},
        {"tess_square_orange_1x1", 0, 1, 1, 1, 0.61f},
        {"tess_square_brown_1x1", 0, 0, 1, 1, 0.74f},
        {"tess_tri_up_red_1x1", 2, 2, 1, 1, 0.71f},
        {"tess_square_orange_1x1", 2, 1, 1, 1, 0.61f},
        {"tess_square_brown_1x1", 2, 0, 1, 1, 0.74f},
        {"tess_tri_up_red_1x1", 4, 2, 1, 1, 0.71f},
        {"tess_square_orange_1x1", 4, 1, 1, 1, 0.61f},
        {"tess_square_brown_1x1", 4, 0, 1, 1, 0.74f},
        {"tess_tri_up_red_1x1", 6, 2, 1, 1, 0.71f},
        {"tess_square_orange_1x1", 6, 1, 1, 1, 0.61f},
        {"tess_square_brown_1x1", 6, 0, 1, 1, 0.74f},
        {"tess_circle_green_1x1", 1, 1, 1, 1, 0.65f},
        {"tess_circle_green_1x1", 3, 1, 1, 1, 0.65f},
        {"tess_circle_green_1x1", 5, 1, 1, 1, 0.65f},
        {"tess_circle_green_1x1", 7, 1, 1, 1, 0.65f},
        {"tess_square_dark_1x1", 1, 0, 1, 1, 0.85f},
        {"tess_square_dark_1x1", 3, 0, 1, 1, 0.85f},
        {"tess_square_dark_1x1", 5, 0, 1, 1, 0.85f},
        {"tess_square_dark_1x1", 7, 0, 1, 1, 0.85f},
        {"tess_circle_yellow_1x1", 8, 3, 1, 1, 0.53f},
        {"tess_dome_white_1x1", 1, 3, 1, 1, 0.4f},
        {"tess_dome_white_1x1", 4, 3, 1, 1, 0.4f},
    }},
};

}  // namespace mm::scenes::shapes
