#pragma once
// The pictures of the level map: the level buttons (current, played, locked), the shine of the
// current level, the map's backdrop and the dots of the path between the levels. Drawn once, at
// the first use.

namespace map_art {

inline constexpr const char* kCurrent = "Map/LevelCurrent";
inline constexpr const char* kPlayed = "Map/LevelPlayed";
inline constexpr const char* kLocked = "Map/LevelLocked";
inline constexpr const char* kShine = "Map/Shine";
inline constexpr const char* kBackdrop = "Map/Backdrop";
inline constexpr const char* kPathDot = "Map/PathDot";
inline constexpr const char* kTopBar = "Map/TopBar";

void Register();

}  // namespace map_art
