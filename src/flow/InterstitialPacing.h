#pragma once
// When a full-screen advertisement follows the end of a level: after a win on the way to the next
// level, and before the replay of a lost one. Nowhere else shows interstitials.
//
// After a win the level L is the one that follows the won level. Nothing is shown when ads are off
// for the moment (the rating prompt just opened, the map is about to run the profile tutorial), in
// ads-free mode, before a level with a due tutorial or while the stars league is open. Up to
// `interstitialEveryLevel` the stored skip counter paces them: no ad up to
// `interstitialAdStartLevelAndroid`, then one, then `interstitialAdGap` wins without one, and so on;
// above it every win but those on multiples of 3 is followed by one.
//
// Before a replay of the lost level L: one interstitial, only on an odd level above
// `interstitialEveryLevel`, when the last load did not fail and not twice in a row for one level.

class GameConfiguration;

namespace pacing {

// How long the road to the next level waits for an interstitial to load.
inline constexpr double kLoadWaitSeconds = 5;
// How long it waits for one to appear once shown (the service bounds its own answers as well).
inline constexpr double kShowWaitSeconds = 30;

// The after-win rule for level L: true when an interstitial is to run now. Writes the skip counter
// as the rule keeps it (only when the ad-free and tutorial tests let the rule count).
bool InterstitialAfterWin(int level, bool disableAds, const GameConfiguration& config);

// The replay rule for the lost level L: true when an interstitial is to run before the replay.
// Marks the level ("ReplayAdLevel") when it says true.
bool InterstitialBeforeReplay(int level, const GameConfiguration& config);

}  // namespace pacing
