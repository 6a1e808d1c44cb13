/*
 * Decides whether an interstitial runs after a win or before a replay. Both rules may write to
 * StoredKeys while answering, so ask once per win or replay and not as a harmless query.
 */
#include "flow/InterstitialPacing.h"

#include "board/api/TutorialsApi.h"
#include "board/model/GameConfiguration.h"
#include "game/AdsLifecycleManager.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

namespace pacing {

namespace {
bool AdsFree() {
  ZiraziRoravManager* manager = ZiraziRoravManager::instance.get();
  return manager && manager->IsAdsFreeMode();
}
bool StarsLeagueOpen() {
  ZiraziRoravManager* manager = ZiraziRoravManager::instance.get();
  return manager && manager->IsStarsLeagueAvailable();
}
}  // namespace

bool InterstitialAfterWin(int level, bool disableAds, const GameConfiguration& config) {
  if (disableAds || AdsFree()) return false;
  if (const ITutorials* tutorials = ITutorials::Get(); tutorials && tutorials->NextLevelHasTutorial()) return false;
  if (StarsLeagueOpen()) return false;
  if (level > config.interstitialEveryLevel) return level % 3 != 0;
  const int skipped = StoredKeys::InterstitialSkippedLevels.Get();
  // With a start level of 5 and a gap of 2, level 5 is skipped and still counted. At level 6 a
  // counter of 5 exceeds the gap: an ad runs and the counter becomes 1. The next two wins see 1
  // and 2 and are skipped, then 3 brings an ad again.
  const bool skip = level <= config.interstitialAdStartLevelAndroid || (skipped != 0 && skipped <= config.interstitialAdGap);
  StoredKeys::InterstitialSkippedLevels.Set(skip ? skipped + 1 : 1);
  return !skip;
}

bool InterstitialBeforeReplay(int level, const GameConfiguration& config) {
  const AdsLifecycleManager* ads = AdsLifecycleManager::instance.get();
  if (AdsFree() || (ads && !ads->CanShowAd()) || level <= config.interstitialEveryLevel || level % 2 == 0 ||
      StoredKeys::ReplayAdLevel.Get() == level)
    return false;
  StoredKeys::ReplayAdLevel.Set(level);
  return true;
}

}  // namespace pacing
