// The profiles' pictures, by a profile's animal number: a child who cannot read
// finds theirs by its animal.
#pragma once

#include <array>
#include <string>

#include "platform/profiles.h"

namespace mm {

inline constexpr std::array<const char*, Profiles::kAnimals> kAnimalPictures = {
    "bear", "frog", "tortoise_walk0", "bird_blue", "snake", "bird_yellow", "bird_violet", "bird_green"};

inline std::string animalPicture(int animal) {
    return kAnimalPictures[animal >= 0 && animal < Profiles::kAnimals ? static_cast<std::size_t>(animal) : 0];
}

}  // namespace mm
