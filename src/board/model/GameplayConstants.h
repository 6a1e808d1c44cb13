#pragma once
// Fixed gameplay timings in seconds (not read from the configuration).

struct GameplayConstants {
  // Idle time before a move is suggested.
  static constexpr float TimeBetweenRandomMatchSuggestions = 8.0f;
  // Spacing of the candies made by the end-of-level bonus.
  static constexpr float TimeBetweenRewardedCandiesCreation = 0.2f;
  // Wait before the win and out-of-moves popups open.
  static constexpr float EndGamePopupDelay = 0.35f;
};
