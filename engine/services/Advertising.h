#pragma once
// The board's calls to the advertising service: it pre-loads an interstitial near the end of a
// level and asks whether a rewarded video is there. They reach the engine's advertising service
// when the engine has its services; the calls are counted for tests either way.

namespace eng {

class Advertising {
 public:
  static void LoadInterstitial();
  static bool IsRewardedVideoAvailable();
  static int interstitialLoads() { return interstitialLoads_; }
  static int rewardedQueries() { return rewardedQueries_; }
  static void ResetCounts() { interstitialLoads_ = rewardedQueries_ = 0; }

 private:
  static inline int interstitialLoads_ = 0;
  static inline int rewardedQueries_ = 0;
};

}  // namespace eng
