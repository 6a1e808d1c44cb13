#pragma once
// The process-wide game manager: the configuration read once at start-up, the level selected to
// play, the pre-level bonus choice, the stored booster and bonus counters, the win streak, the
// stars-league gate, the level time and a one-time migration of stored data; and the economy's
// shared rules: which offers and sales are offered and when screens may open them by themselves,
// whether interstitials are off, and the grants that run once an offer, the money box, a sales
// item or a special item counts as obtained (after the store confirmed a paid one).
//
// It lives on a scene object of the first scene, beside its CoinsSystem, and survives scene loads.
// The board layer reaches it through IGameManager.

#include <array>
#include <memory>
#include <optional>
#include <chrono>
#include <set>
#include <string>
#include <string_view>

#include "board/api/GameManagerApi.h"
#include "board/model/Enums.h"
#include "board/model/GameConfiguration.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/tasks/Task.h"
#include "engine/ui/UiEvent.h"
#include "game/Rewards.h"

class CoinsSystem;

class ZiraziRoravManager : public eng::Component, public IGameManager {
 public:
  static eng::Ref<ZiraziRoravManager> instance;
  // The live manager's configuration, or null when there is no manager.
  static const GameConfiguration* Configuration();

  static constexpr std::array<int, 3> winterMonthes{1, 2, 12};
  static constexpr std::array<int, 3> springMonthes{3, 4, 5};
  // Offers auto-open after a failed level only beyond this level.
  static constexpr int AutoShowOfferLevel = 20;

  // The configuration, read at wake and never reloaded; immutable, so others may share it.
  std::shared_ptr<const GameConfiguration> config;
  // The coins service on the manager's own object.
  eng::Ref<CoinsSystem> coinsSystem;
  // Why the configuration resource could not be read (empty when it was): `config` then holds the
  // record's defaults.
  std::string configError;
  int lastSelectedLevel_ = 1;
  bool unlockedNextLevel_ = false;
  // The sales item CommitSalesItem grants.
  int salesItemIndex = 0;
  std::array<bool, 3> bonusSelection_{};
  // Raised once, when the start-up has waited for the cloud services.
  eng::UiEvent<> configLoaded;
  int runtimeWinStreakStep_ = 0;
  int StarsLeagueSelectedLevel = 0;
  int StarsLeagueSelectedLevelPreviousStars = 0;

  // ---- IGameManager
  const GameConfiguration& gameConfig() const override { return *config; }
  std::shared_ptr<const GameConfiguration> sharedGameConfig() const override { return config; }
  int lastSelectedLevel() const override { return lastSelectedLevel_; }
  void SetLastSelectedLevel(int level) override { lastSelectedLevel_ = level; }
  bool unlockedNextLevel() const override { return unlockedNextLevel_; }
  void SetUnlockedNextLevel(bool unlocked) override { unlockedNextLevel_ = unlocked; }
  std::array<bool, 3>& bonusSelection() override { return bonusSelection_; }
  int runtimeWinStreakStep() const override { return runtimeWinStreakStep_; }
  int GetBoosterCount(BoosterType boosterType) override;
  // Stores the count (not saved) and refreshes the in-level booster bar when there is one.
  void SetBoosterCount(BoosterType boosterType, int count) override;
  int GetBonusesCount(BonusType bonusType) override;
  // Stores the count and saves.
  void SetBonusCount(BonusType bonusType, int count) override;
  int GetWinStreakStep() override;
  void SetupWinStreakForLevel() override;
  void UpdateWinStreakStep(bool reset) override;
  void RestoreWinStreakIfReplayedOldLevel() override;
  bool IsStarsLeagueAvailable() override;
  int NextLevel() override;
  void SetNextLevel(int level) override;
  int LastPlayedLevel() override;
  void SetLastPlayedLevel(int level) override;
  int LevelStars(int level) override;
  void SetLevelStars(int level, int stars) override;
  int LevelScore(int level) override;
  void SetLevelScore(int level, int score) override;
  // From moneyBoxStartLevel on (a missing next level counts as 1) until it is obtained.
  bool IsMoneboxAvailable() override;
  int MoneyBoxCoins() override;
  void SaveSettings() override;
  // Starts the cloud upload of the progress (linked accounts only).
  void SaveCurrentProgress() override;

  int GetRuntimeWinStreakStep() const { return runtimeWinStreakStep_; }

  // ---- stars league
  void StarsLeagueWelcomePopupShowed();
  void StarsLeagueWelcomePopupShowReset();
  bool StarsLeagueWelcomePopupWasShow();
  int StarsLeagueCups();
  // Stores and saves.
  void SetStarsLeagueCups(int cups);

  // ---- level time: setting the start, with any value, records now; GetLevelTime counts whole
  // seconds from it (0 before any level started).
  std::optional<eng::DateTime> LevelStartTime() const { return _levelStartTime; }
  void SetLevelStartTime(std::optional<eng::DateTime> ignored = {});
  int GetLevelTime() const;

  // Run once per start-up, after the cloud start-up: gives the Cross booster to players past its
  // start level who never had its tutorial, and moves colour-bomb boosters to the colour-bomb bonus.
  void MigrateData();

  // ---- offers (by their configured names; a missing entry makes the offer unavailable)
  bool IsInitOfferAvailable();
  bool IsAdvancedInitOfferAvailable();
  bool IsDontGiveUpOfferAvailable();
  bool IsWinterOfferAvailable();
  bool IsSpringOfferAvailable();
  bool AllOfferBought();
  bool CouldShowOfferAfterFail();
  bool CouldShowDontGiveUpOfferAfterFail();
  bool IsSalesAvailable();
  // The one test of whether interstitials are off.
  bool IsAdsFreeMode();
  bool IsSpecialEffectApplied(std::string_view effect);
  // The first configured offer of that name, or null (logged once per name).
  const OfferItem* FindOffer(std::string_view name);

  bool IsInitOfferWasShowed();
  void SetInitOfferWasShowed();
  bool IsAdvancedInitOfferWasShowed();
  void SetAdvancedInitOfferWasShowed();
  // An offer was auto-opened after a failed level: its window starts now.
  void OfferWasShowed();
  void DontGiveUpOfferWasShowed();

  // Times that read as now when none is stored (and store nothing); setting one, with any value,
  // stores now. Both auto-show times are one stored value.
  eng::DateTime OfferAutoShowTime();
  void SetOfferAutoShowTime(std::optional<eng::DateTime> ignored = {});
  eng::DateTime DontGiveUpOfferAutoShowTime();
  void SetDontGiveUpOfferAutoShowTime(std::optional<eng::DateTime> ignored = {});
  eng::DateTime OfferBoughtTime();
  void SetOfferBoughtTime(std::optional<eng::DateTime> ignored = {});
  eng::DateTime AdvancedOfferBoughtTime();
  void SetAdvancedOfferBoughtTime(std::optional<eng::DateTime> ignored = {});
  // No value when none is stored.
  std::optional<eng::DateTime> TemporaryTimeFreeBoughtTime();
  void SetTemporaryTimeFreeBoughtTime(std::optional<eng::DateTime> ignored = {});
  // Times that store the value given; reading one that is not stored stores now and returns it.
  eng::DateTime InitOfferInMainMenuAutoShowTime();
  void SetInitOfferInMainMenuAutoShowTime(eng::DateTime time);
  eng::DateTime SalesStartTime();
  void SetSalesStartTime(eng::DateTime time);

  int WinterOfferCheckShowCounter();
  void SetWinterOfferCheckShowCounter(int count);
  int SpringOfferCheckShowCounter();
  void SetSpringOfferCheckShowCounter(int count);
  bool IsNewGamePopupShown();
  void SetNewGamePopupShown(bool shown);
  bool IsSalesShown();
  void SetSalesShown(bool shown);
  int SalesItemCurrentIndex();
  // Stores the index modulo the number of sales items.
  void SetSalesItemCurrentIndex(int index);

  // At wake and at every refresh of the level map: ends the auto-show windows, decides the
  // ads-free mode, resets the day's rewarded videos on a new day, and saves.
  void UpdateOfferAndAdsLogic();

  // ---- grants, once the item counts as obtained
  // An offer or bundle: its flag, bought time and 30 days without interstitials (not for the
  // don't-give-up offer and the two small bundles) are recorded with its contents in the reward
  // popup, then reported.
  eng::Task<void> CommitSpecialOffer(OfferItem offer, DailyBonusType offerType);
  // The money box: stores it obtained and reports it (the coins come through the reward popup).
  void CommitMoneyBox(const std::string& context);
  void CommitSalesItem();
  void ProcessSpecialEffect(std::string_view effect);
  // Interstitials off for good, told once in an alert.
  eng::Task<void> DisableAd();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  eng::Task<void> Init();
  // The reward popup on the in-level scene while it is active, else on the level map.
  eng::Task<void> ShowRewardsPopup(std::vector<RewardPopupItem> items, std::function<void()> mark);
  bool OfferStartedBefore(std::string_view name);

  std::optional<eng::DateTime> _levelStartTime;
  std::set<std::string, std::less<>> missingOffers_;
};
