// The scenes around the games, by their names in the build list, written once:
// the title and topics screens, and the grown-ups' gate, corner and pages.
#pragma once

namespace mm::common::scenes {

inline constexpr char Launcher[] = "Launcher";           // the title screen
inline constexpr char TopicsScreen[] = "TopicsScreen";   // the topic cards
inline constexpr char GrownUpGate[] = "GrownUpGate";     // the grown-ups' gate
inline constexpr char GrownUps[] = "GrownUps";           // the grown-ups' corner, behind the gate
inline constexpr char Children[] = "GrownUps_Children";  // the corner's page of the children
inline constexpr char Progress[] = "GrownUps_Progress";  // the children's progress, from their page

}  // namespace mm::common::scenes
