#pragma once
// The continue offer when a level runs out of moves with goals still open
// ("Popups/NoMovesOrTimePopup"): more moves for coins, at a price that climbs with each paid
// continue of the attempt (the last price repeats); more moves for a rewarded video, once per
// attempt and only while a video is there; or exit. Too few coins lead through the coin shop and
// back to a fresh copy of the popup. The first exit with a win streak or bonus-rush progress at
// stake warns instead; then the first fail offer that is due opens over the popup, and the lose
// popup follows when it closes (at once when none is due).
//
// The continues act on move-limited levels only.

#include <memory>
#include <vector>

#include "board/api/LevelPopupsApi.h"
#include "board/model/GameConfiguration.h"
#include "engine/reactive/Subscription.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Popup.h"

class ZiraziRoravManager;

class NoMovesOrTimePopup : public Popup, public INoMovesOrTimePopup {
 public:
  static constexpr const char* PlacementId = "rewardedVideo";
  // The network named to analytics for the video continue.
  static constexpr const char* kAdNetwork = "LocalAds";

  std::shared_ptr<const GameConfiguration> gameConfig;
  eng::Ref<eng::Text> numCoinsText;
  eng::Ref<eng::Text> costText;
  eng::Ref<eng::GameObject> coinParticles;
  eng::Ref<eng::GameObject> extraMovesForAds;
  eng::Ref<eng::GameObject> buyMovesTextObject;
  eng::Ref<eng::GameObject> warningLoseEventsProgressPanel;
  std::vector<std::string> winStreakRewardIcons;  // sprite per win-streak step, index step - 1
  eng::Ref<eng::Image> winStreakIcon;
  eng::Ref<eng::Image> bonusRushIcon;
  eng::Ref<eng::Text> earnedBonusRushText;
  eng::Ref<eng::Text> warningLoseEventsText;
  // The premium season pass's offer, shown while a season runs without it.
  eng::Ref<eng::GameObject> seasonPassOffer;
  bool firstExitTry = true;
  int tempBonusRushCount = 0;

  void SetGameScene(GameScene* scene) override;
  void SetTempBonusRushCount(int bonusRushCount) override { tempBonusRushCount = bonusRushCount; }
  GameScene* gameScene() const;

  void OnPlayButtonPressed();
  void OnPlayForAdButtonPressed();
  void OnExitButtonPressed();
  void OnSeasonPassOfferPressed();
  void UpdateSeasonPassOffer();
  void ExitFromNoMovesPopup() override;
  eng::Task<void> OpenCoinsPopup();
  void OnCoinsChanged(int numCoins);

  void OnAdAvailableEvent();
  void OnAdUnavailableEvent();
  void OnAdRewardedEvent();
  eng::Task<void> RewardedVideoAdRewardedEventHandler();

  // The price of the next paid continue of the attempt.
  int Price() const;

 protected:
  void Start() override;

 private:
  bool MovesLevel() const;
  void ShowVideoButton();
  // Opens a fail offer over the popup and marks it shown (`shown`); without that popup the level
  // ends at once.
  void OpenFailOffer(const char* offer, void (ZiraziRoravManager::*shown)());
  static eng::Task<void> OfferSeasonPass(eng::Ref<NoMovesOrTimePopup> self, eng::Ref<BaseScene> scene);
  static eng::Task<void> OpenOffer(eng::Ref<NoMovesOrTimePopup> self, eng::Ref<GameScene> scene, std::string offer);

  eng::Ref<GameScene> gameScene_;
  // One ending per popup: a continue, the shop detour or the exit.
  bool ended_ = false;
  bool offeringPass_ = false;
  eng::Subscription available_, unavailable_, rewarded_, coins_;
};

// Registers "Popups/NoMovesOrTimePopup".
void RegisterNoMovesOrTimePopup();
