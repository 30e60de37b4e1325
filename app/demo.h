// A short tour without a window: the launcher, the topics screen and an
// addition question answered, with a screenshot of each in a folder it names.
#pragma once

#include <optional>
#include <string>

namespace mm::app {

// Writes the screenshots into `dir` (a new temporary folder when none), with the art and
// sounds of assetDir; returns the exit status.
int runDemo(const std::optional<std::string>& dir, const std::string& assetDir);

}  // namespace mm::app
