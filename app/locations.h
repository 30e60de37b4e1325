// Where the program finds its own parts: relative to its executable, in the layout
// that cmake --install lays out (the build tree mirrors it), unless pointed elsewhere.
#pragma once

#include <string>

namespace mm::app {

// The environment variable that points the program at another asset folder.
inline constexpr const char* kAssetDirVariable = "MATHMEADOW_ASSET_DIR";

// The folder holding the running executable ("." when it cannot be read).
std::string executableFolder();

// The folder of art/, sounds/, media/ and fonts/: `chosen` when not empty, else the
// variable above when set and not empty, else the installed one beside the executable.
std::string assetDir(const std::string& chosen);

// The video decoding module's file, installed beside the executable's folder.
std::string videoModulePath();

}  // namespace mm::app
