// The tags the shape game's components compare and look up.
#pragma once

namespace mm::shapes::tags {

inline constexpr const char* onShadow = "onShadow";  // the frame of the slots; locked pieces live in it
inline constexpr const char* onPanel = "onPanel";    // the tray's content, where free pieces live
inline constexpr const char* Panel = "Panel";        // dragged without being a piece (the tray)
inline constexpr const char* atPlace = "atPlace";    // a piece locked on its shadow
inline constexpr const char* Untagged = "Untagged";

}  // namespace mm::shapes::tags
