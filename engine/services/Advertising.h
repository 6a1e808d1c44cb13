#pragma once
// The advertising mediation service's stand-in: no advertisements exist on this machine, so loads
// are remembered and nothing is ever available. The calls the board makes are counted for tests.

namespace eng {

class Advertising {
 public:
  static void LoadInterstitial() { ++interstitialLoads_; }
  static bool IsRewardedVideoAvailable() {
    ++rewardedQueries_;
    return false;
  }
  static int interstitialLoads() { return interstitialLoads_; }
  static int rewardedQueries() { return rewardedQueries_; }
  static void ResetCounts() { interstitialLoads_ = rewardedQueries_ = 0; }

 private:
  static inline int interstitialLoads_ = 0;
  static inline int rewardedQueries_ = 0;
};

}  // namespace eng
