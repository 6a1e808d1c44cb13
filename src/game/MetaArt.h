#pragma once
// The pictures of the screens around the levels: the level chest, the home and replay icons of the
// end popups, the season-pass badge, the spin wheel and its pointer, the profile's avatars and
// frames, and the bonus buttons' marks. Drawn once, at the first use of any of them.

#include <string>

namespace meta_art {

inline constexpr const char* kChest = "Meta/Chest";
inline constexpr const char* kHome = "Meta/Home";
inline constexpr const char* kReplay = "Meta/Replay";
inline constexpr const char* kSeasonStar = "Meta/SeasonStar";
inline constexpr const char* kWheel = "Meta/Wheel";
inline constexpr const char* kWheelPointer = "Meta/WheelPointer";
inline constexpr const char* kLock = "Meta/Lock";
inline constexpr const char* kPlus = "Meta/Plus";
inline constexpr const char* kEdit = "Meta/Edit";
inline constexpr const char* kCup = "Meta/Cup";
inline constexpr const char* kMedal = "Meta/Medal";
inline constexpr const char* kSelection = "Meta/Selection";
inline constexpr const char* kGreyButton = "Meta/ButtonGrey";
inline constexpr int kAvatarCount = 6;
inline constexpr int kFrameCount = 6;

void Register();
// The avatar (Bird, Cat, Dragon, Fish, King, Lizard) and frame (White, Purple, Red, Blue, Yellow,
// Green) pictures by index; "Meta/NoAvatar" for an index outside the list.
std::string AvatarSprite(int index);
std::string FrameSprite(int index);
// The wheel's segment colours, segment 0 to 7 clockwise from the top.
inline constexpr const char* kSegmentNames[8] = {"BlueDark", "Green", "Yellow", "Orange",
                                                 "Pink",     "Red",   "Purple", "BlueLight"};

}  // namespace meta_art
