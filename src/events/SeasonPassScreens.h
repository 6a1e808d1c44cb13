#pragma once
// The season pass's screens: their pictures and the templates "Popups/SeasonPassPopup",
// "Popups/SeasonPassBuyPopup", "Popups/SeasonPassCongratulation" and "Popups/SeasonPassHelpPopup".

namespace season_pass {

inline constexpr const char* kCircle = "SeasonPass/Circle";
inline constexpr const char* kOpenChest = "SeasonPass/OpenChest";
inline constexpr const char* kCrown = "SeasonPass/Crown";
inline constexpr const char* kArrow = "SeasonPass/Arrow";

// Registering twice is harmless.
void RegisterScreens();

}  // namespace season_pass
