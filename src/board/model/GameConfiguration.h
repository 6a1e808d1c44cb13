#pragma once
// The one record of tunable values shared by the whole game, read from the resource
// "game_configuration" (keys are the field names; the resource is laid over the defaults below).
// Times are in seconds. Nothing writes it back.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/model/ConfigRecords.h"
#include "board/model/Enums.h"
#include "board/model/ScoreOverride.h"
#include "framework/FileUtils.h"

class GameConfiguration {
 public:
  // Reads the resource over the defaults, then puts timings and sizes outside sane bounds back to
  // their defaults (with a warning naming the field). A read error is logged and thrown as
  // eng::json::Error naming the resource and the field. An empty list is valid: it turns its feature
  // off (no win-streak steps, no sales), and whoever indexes a list checks it first.
  static GameConfiguration Load(std::string_view resource = "game_configuration");
  // Load, or when the resource cannot be read, the record's defaults (made usable the same way);
  // `error` then holds the read error.
  static GameConfiguration LoadOrDefaults(std::string_view resource, std::string& error);

  // The board edge used where the resource gives none that lays a board out.
  static constexpr int kDefaultMaxFieldSize = 9;
  static constexpr int kMinFieldSize = 3;
  static constexpr int kMaxFieldSize = 12;
  static constexpr float kLongestTiming = 10;  // seconds

  // Points for one destroyed piece of the kind: the first TileScore of that kind in
  // scoreOverrides, else defaultTileScore.
  int GetTileScore(TileScoreType type) const;
  // Points for one destroyed floor element: the first ElementScore of that type, else
  // defaultTileScore.
  int GetElementScore(ElementType type) const;
  // Board camera zoom for the current screen, or for a screen of that size: the first override of
  // exactly that size, else defaultZoomLevel.
  float GetZoomLevel() const;
  float GetZoomLevel(int width, int height) const;
  // Canvas width/height match for the current screen, or for a screen of that size: the first
  // override of exactly that size or, with width and height 0, whose aspect-ratio bounds hold the
  // screen's height/width; else defaultCanvasScalingMatch.
  float GetCanvasScalingMatch() const;
  float GetCanvasScalingMatch(int width, int height) const;
  int interstitialAdStartLevel() const { return interstitialAdStartLevelAndroid; }

  // Puts every timing, size, zoom and canvas match outside its bounds back to its default, with a
  // warning naming the resource and the field (Load does this).
  void KeepWithinBounds(std::string_view resource);
  // The economy's look at the record (Load does this): a missing offer that the rules look up, a
  // daily bonus of other than seven days, no rewarded-video ladder are logged as errors naming the
  // field (the features they feed then stay off); rewards of kinds granted as coins are warned.
  void CheckEconomy(std::string_view resource) const;

  int maxLives = 0;
  int timeToNextLife = 0;
  int livesRefillCost = 0;
  int initialCoins = 0;
  int numExtraMoves = 0;
  std::vector<int> extraMovesCost;  // price of the n-th coin continue; the last repeats
  int numExtraTime = 0;
  int extraTimeCost = 0;
  int numExtraMovesAds = 0;
  float gravityFallSpeed = 0;
  float explodeGeneratedTilesDelayBefore = 0;
  float gravityFallDelay = 0;
  float applyGravityDelay = 0;
  float beforeSpecialCandiesDelay = 0;
  float afterSpecialCandiesDelay = 0;
  float swapSpeed = 0;
  float wrongSwapSpeed = 0;
  int maxFieldSize = 0;
  int interstitialAdStartLevelIOS = 0;
  int interstitialAdStartLevelAndroid = 0;
  float afterTwoColorBombExplosionDelay = 0;
  std::optional<std::string> attributionToken;
  int interstitialEveryLevel = 0;
  int interstitialAdGap = 0;
  int defaultTileScore = 0;
  std::vector<std::unique_ptr<ScoreOverride>> scoreOverrides;
  std::vector<Notification> notifications;
  bool notificationsTestMode = false;
  int movesScore = 0;
  std::map<BoosterType, int> ingameBoosterAmount = {{BoosterType::Lollipop, 1}, {BoosterType::Bomb, 1},
                                                    {BoosterType::Switch, 1},   {BoosterType::ColorBomb, 1},
                                                    {BoosterType::Cross, 1}};
  std::map<BoosterType, int> ingameBoosterCost = {{BoosterType::Lollipop, 100}, {BoosterType::Bomb, 100},
                                                  {BoosterType::Switch, 100},   {BoosterType::ColorBomb, 100},
                                                  {BoosterType::Cross, 100}};
  std::map<BoosterType, int> boosterStartLevel;
  std::map<BonusType, int> ingameBonusAmount;
  std::map<BonusType, int> ingameBonusCost;
  float defaultZoomLevel = 0;
  float defaultCanvasScalingMatch = 0;
  std::vector<ResolutionOverride> resolutionOverrides;
  std::optional<std::string> adsGameIdIos;
  std::optional<std::string> adsGameIdAndroid;
  std::optional<std::string> mediationGameIdAndroid;
  std::optional<std::string> mediationGameIdIOS;
  bool adsTestMode = false;
  int rewardedAdCoins = 0;
  std::vector<IapItem> iapItems;
  std::vector<OfferItem> specialOffers;
  std::vector<SpecialIAPItem> specialIAPItems;
  std::vector<DailyBonusItem> dailyBonus = {
      {DailyBonusType::Coins1, 10}, {DailyBonusType::Coins2, 20}, {DailyBonusType::Coins3, 30},
      {DailyBonusType::Coins3, 40}, {DailyBonusType::Coins4, 50}, {DailyBonusType::Coins5, 100},
      {DailyBonusType::Coins6, 300}};
  int spinWheelCost = 0;
  int spinWheelCostIncrement = 0;
  std::vector<RewardItem> spinWheelItems = {
      {DailyBonusType::Coins1, 10}, {DailyBonusType::Coins2, 20}, {DailyBonusType::Coins3, 30},
      {DailyBonusType::Coins3, 40}, {DailyBonusType::Coins4, 50}, {DailyBonusType::Coins5, 100},
      {DailyBonusType::Coins6, 300}, {DailyBonusType::Coins6, 500}};
  std::vector<LevelReward> levelRewards;
  std::vector<RewardItem> rewardedAds;
  std::vector<int> LevelsToShowReviewDialog;
  int levelsCount = 0;
  int moneyBoxStartLevel = 0;
  int moneyBoxMinCount = 0;
  int moneyBoxMaxCount = 0;
  int levelCompletedCoinsReward = 0;
  int movesCoinsReward = 0;
  int rewardedAdsTutorialStartLevel = 0;
  int allBoostersAvailableLevel = 0;
  int bonusesTutorialLevel = 0;
  std::optional<std::string> termsAndPolicyLink;
  std::vector<RewardItem> StarsLeagueItems;
  int winStreakStartLevel = 0;
  std::vector<WinStreakItem> WinStreakItems;
  std::vector<SalesItem> SaleItems;
  int SalesStartLevel = 0;
  int SalesDuration = 0;
  int SalesRestartDays = 0;
  std::vector<SeasonPassStepConfiguration> SeasonPassConfiguration;
  double SeasonPassPrice = 0;  // only shown, with two decimals
  int SeasonPassStartLevel = 0;
  int BonusRushStartLevel = 0;
  int BonusRushDuration = 0;
  int BonusRushRestartDays = 0;
  std::vector<BonusRushStepConfiguration> BonusRushConfiguration;
  int newGamePopupMinLevel = 0;
  int newGameCoinsReward = 0;
  std::optional<std::string> attributionNoMovesAdsEventToken;
  std::optional<std::string> attributionPurchaseEventToken;
  std::optional<std::string> attributionRewardedAdsEventToken;
  int UserProfileStartLevel = 0;
  int StarsLeagueCupsDefault = 0;
  int competitionStartLevel = 0;
  int competitionMaxProgress = 0;
  std::optional<std::string> competitionStartTime;  // time of day (UTC), "hh:mm" or "hh:mm:ss"
  std::vector<std::vector<RewardItem>> competitionRewards;  // by place, index 0 for the first
  int competitionCooldown = 0;
  std::vector<bool> competitionDaysEnabling;  // by weekday, Sunday first

  template <class V>
  void Visit(V& v) {
    v("maxLives", maxLives);
    v("timeToNextLife", timeToNextLife);
    v("livesRefillCost", livesRefillCost);
    v("initialCoins", initialCoins);
    v("numExtraMoves", numExtraMoves);
    v("extraMovesCost", extraMovesCost);
    v("numExtraTime", numExtraTime);
    v("extraTimeCost", extraTimeCost);
    v("numExtraMovesAds", numExtraMovesAds);
    v("gravityFallSpeed", gravityFallSpeed);
    v("explodeGeneratedTilesDelayBefore", explodeGeneratedTilesDelayBefore);
    v("gravityFallDelay", gravityFallDelay);
    v("applyGravityDelay", applyGravityDelay);
    v("beforeSpecialCandiesDelay", beforeSpecialCandiesDelay);
    v("afterSpecialCandiesDelay", afterSpecialCandiesDelay);
    v("swapSpeed", swapSpeed);
    v("wrongSwapSpeed", wrongSwapSpeed);
    v("maxFieldSize", maxFieldSize);
    v("interstitialAdStartLevelIOS", interstitialAdStartLevelIOS);
    v("interstitialAdStartLevelAndroid", interstitialAdStartLevelAndroid);
    v("afterTwoColorBombExplosionDelay", afterTwoColorBombExplosionDelay);
    v("attributionToken", attributionToken);
    v("interstitialEveryLevel", interstitialEveryLevel);
    v("interstitialAdGap", interstitialAdGap);
    v("defaultTileScore", defaultTileScore);
    v("scoreOverrides", scoreOverrides);
    v("notifications", notifications);
    v("notificationsTestMode", notificationsTestMode);
    v("movesScore", movesScore);
    v("ingameBoosterAmount", ingameBoosterAmount);
    v("ingameBoosterCost", ingameBoosterCost);
    v("boosterStartLevel", boosterStartLevel);
    v("ingameBonusAmount", ingameBonusAmount);
    v("ingameBonusCost", ingameBonusCost);
    v("defaultZoomLevel", defaultZoomLevel);
    v("defaultCanvasScalingMatch", defaultCanvasScalingMatch);
    v("resolutionOverrides", resolutionOverrides);
    v("adsGameIdIos", adsGameIdIos);
    v("adsGameIdAndroid", adsGameIdAndroid);
    v("mediationGameIdAndroid", mediationGameIdAndroid);
    v("mediationGameIdIOS", mediationGameIdIOS);
    v("adsTestMode", adsTestMode);
    v("rewardedAdCoins", rewardedAdCoins);
    v("iapItems", iapItems);
    v("specialOffers", specialOffers);
    v("specialIAPItems", specialIAPItems);
    v("dailyBonus", dailyBonus);
    v("spinWheelCost", spinWheelCost);
    v("spinWheelCostIncrement", spinWheelCostIncrement);
    v("spinWheelItems", spinWheelItems);
    v("levelRewards", levelRewards);
    v("rewardedAds", rewardedAds);
    v("LevelsToShowReviewDialog", LevelsToShowReviewDialog);
    v("levelsCount", levelsCount);
    v("moneyBoxStartLevel", moneyBoxStartLevel);
    v("moneyBoxMinCount", moneyBoxMinCount);
    v("moneyBoxMaxCount", moneyBoxMaxCount);
    v("levelCompletedCoinsReward", levelCompletedCoinsReward);
    v("movesCoinsReward", movesCoinsReward);
    v("rewardedAdsTutorialStartLevel", rewardedAdsTutorialStartLevel);
    v("allBoostersAvailableLevel", allBoostersAvailableLevel);
    v("bonusesTutorialLevel", bonusesTutorialLevel);
    v("termsAndPolicyLink", termsAndPolicyLink);
    v("StarsLeagueItems", StarsLeagueItems);
    v("winStreakStartLevel", winStreakStartLevel);
    v("WinStreakItems", WinStreakItems);
    v("SaleItems", SaleItems);
    v("SalesStartLevel", SalesStartLevel);
    v("SalesDuration", SalesDuration);
    v("SalesRestartDays", SalesRestartDays);
    v("SeasonPassConfiguration", SeasonPassConfiguration);
    v("SeasonPassPrice", SeasonPassPrice);
    v("SeasonPassStartLevel", SeasonPassStartLevel);
    v("BonusRushStartLevel", BonusRushStartLevel);
    v("BonusRushDuration", BonusRushDuration);
    v("BonusRushRestartDays", BonusRushRestartDays);
    v("BonusRushConfiguration", BonusRushConfiguration);
    v("newGamePopupMinLevel", newGamePopupMinLevel);
    v("newGameCoinsReward", newGameCoinsReward);
    v("attributionNoMovesAdsEventToken", attributionNoMovesAdsEventToken);
    v("attributionPurchaseEventToken", attributionPurchaseEventToken);
    v("attributionRewardedAdsEventToken", attributionRewardedAdsEventToken);
    v("UserProfileStartLevel", UserProfileStartLevel);
    v("StarsLeagueCupsDefault", StarsLeagueCupsDefault);
    v("competitionStartLevel", competitionStartLevel);
    v("competitionMaxProgress", competitionMaxProgress);
    v("competitionStartTime", competitionStartTime);
    v("competitionRewards", competitionRewards);
    v("competitionCooldown", competitionCooldown);
    v("competitionDaysEnabling", competitionDaysEnabling);
  }
};

// The reader is instantiated once, in GameConfiguration.cpp.
extern template GameConfiguration FileUtils::LoadJsonFile<GameConfiguration>(std::string_view path);
