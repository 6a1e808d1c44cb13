#pragma once
// The analytics facade: the one place through which the game reports what the player does. Every
// operation is static. It sends to two back-ends, both recorded on this machine by the analytics
// log: the engine's standard events (game start, advertisements, level start) and the event
// back-end, which logs an event by name with its parameters in order. A handful of counters live in
// the stored settings (StoredKeys).
//
// The board layer reaches the facade through IAnalytics; Register() plugs it in (at the game
// manager's wake).

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board/model/Enums.h"

class LumoraAnalytics {
 public:
  LumoraAnalytics() = delete;

  // The location of an item acquired or spent.
  static constexpr const char* TCDailyBonus = "DailyBonus";
  static constexpr const char* TCSpinWheel = "SpinWheel";
  static constexpr const char* TCBuyItem = "BuyItem";
  static constexpr const char* TCInitOffer = "InitOffer";
  static constexpr const char* TCLevelChest = "LevelChest";
  static constexpr const char* TCMenuAdButton = "MenuAdButton";
  static constexpr const char* TCStorePurchase = "StorePurchase";
  static constexpr const char* TCPassPurchase = "PassPurchase";
  static constexpr const char* TCOutOfMoves = "OutOfMoves";
  static constexpr const char* TCDuringGameplay = "DuringGameplay";
  static constexpr const char* TCCoinBoxMenu = "CoinBoxMenu";
  static constexpr const char* TCCoinBoxWin = "CoinBoxWin";
  static constexpr const char* TCDontGiveUpOffer = "DontGiveUpOffer";
  static constexpr const char* TCShopBundle = "ShopBundle";
  static constexpr const char* TCUpdateBonus = "UpdateBonus";
  static constexpr const char* TCAdvancedOffer = "AdvancedOffer";
  static constexpr const char* TCWinterOffer = "WinterOffer";
  static constexpr const char* TCSpringOffer = "SpringOffer";
  static constexpr const char* TCMenu = "Menu";
  // The stored key of the place a purchase started from.
  static constexpr const char* PurchaseInitLocationKey = "purchase_init_location";

  // Makes the facade the board layer's analytics (IAnalytics); idempotent.
  static void Register();

  // Standard events.
  static void SendStart();
  static void AdStart(bool isRewarded, const std::string& network, const std::string& placement,
                      const std::string& location);
  static void AdComplete(bool isRewarded, const std::string& network, const std::string& placement,
                         const std::string& location);
  static void AdSkip(bool isRewarded, const std::string& network, const std::string& placement,
                     const std::string& location);

  // Events of the event back-end.
  static void ItemAcquired(bool isPurchased, DailyBonusType item, int itemAmount, const std::string& transactionContext);
  static void ItemSpent(SinkResourceType itemId, int itemAmount, const std::string& transactionContext);
  static void LevelStart();
  static void LevelPassed(int moves, int stars, const std::map<BoosterType, int>& boosterUsing);
  static void LevelFailed(const std::map<BoosterType, int>& boosterUsing);
  static void PassStepPassed(int passStep, int passIndex, bool activated);
  static void PassStepClaimed(int passStep, int passIndex, bool activated);
  static void BonusRushStepPassed(int rushStep);
  static void StarsLeagueNonThreeStarsLevelScore(int score);
  static void StarsLeaguePassedStage(int stage);
  static void SaveProgress(int level);
  static void LoadProgress(int level, int loadedLevel);
  static void CompetitionProgress(int step);
  static void CompetitionCompleted(int place, int playersCount);
  // Any custom event with its parameters in order (the advertising start-up's impressions).
  static void LogEvent(const std::string& name, std::vector<std::pair<std::string, std::string>> params);

  // Stored counters and markers.
  static void SetPurchasedState();
  static void ResetPurchasedState();
  static bool GetPurchasedState();
  static void IncLevelAttempts();
  static void ResetLevelAttempts();
  // 1 when nothing is stored.
  static int GetLevelAttempts();
  static void SetCompetitionStartLevel(int level);
  static void ResetCompetitionStage();
  static void IncreaseCompetitionStage();
  static void SetPurchaseLocation(const std::string& pLocation);

  // Moments the back-ends do not record; callers still mark them.
  static void SpinData(int) {}
  static void SendBackToMenu(const std::string&) {}
  static void ScreenVisit(const std::string&) {}
  static void OpenNewGameLink() {}
  static void ShowSpecialOffer(const std::string&) {}
  static void SendUserBalance() {}

  // The currency name an acquired item is reported under ("Mallet" for the lollipop, "Coins" for
  // lives, the switch and anything outside the enumeration).
  static std::string CurrencyName(DailyBonusType item);
};
