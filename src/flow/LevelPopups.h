#pragma once
// The level's popups, plain until the level flow's own screens exist: the goals shown at level
// start, the win popup (stars, score, next level or replay), the lose popup (replay) and the
// out-of-moves popup (continue with extra moves or give up). The money box's filling popup is the
// economy's (game/MoneyBox.h).

#include <vector>

#include "board/hud/BuyBoosterButton.h"
#include "board/api/LevelPopupsApi.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Popup.h"

class GameScene;

// The level number, the score and copies of the heads-up display's goal widgets.
class EndGamePopup : public Popup, public virtual IEndGamePopup {
 public:
  eng::Ref<eng::Text> levelText;
  eng::Ref<eng::Text> scoreText;
  eng::Ref<eng::GameObject> goalsParent;

  void SetLevel(int level) override;
  void SetScore(int score) override;
  void SetGoals(eng::GameObject* group) override;

 protected:
  GameScene* Scene() const;
};

class WinPopup : public EndGamePopup, public IWinPopup {
 public:
  std::vector<eng::Ref<eng::Image>> stars;
  int shownStars = 0;

  void SetStars(int starsCount) override;
  // The next level when it exists (the game manager already points at it), else a replay.
  void OnNextPressed();
  void OnReplayPressed();
};

class LosePopup : public EndGamePopup {
 public:
  void OnReplayPressed();
};

class NoMovesOrTimePopup : public Popup, public INoMovesOrTimePopup {
 public:
  int tempBonusRushCount = 0;
  eng::Ref<eng::Text> offerText;

  void SetTempBonusRushCount(int count) override { tempBonusRushCount = count; }
  void SetGameScene(GameScene* scene) override;
  // Extra moves from the configuration; the level goes on.
  void OnContinuePressed();
  // The lose popup follows.
  void OnGiveUpPressed();

 private:
  eng::Ref<GameScene> scene_;
  bool done_ = false;
};

class LevelGoalsPopup : public Popup, public ILevelGoalsPopup {
 public:
  eng::Ref<eng::Text> titleText;
  eng::Ref<eng::GameObject> goalsParent;
  void SetGoals(const Level& level) override;
};

// A booster pack for coins, opened by a booster button whose count is 0.
class BuyBoostersPopup : public Popup, public IBuyBoostersPopup {
 public:
  eng::Ref<eng::Image> icon;  // the booster's own picture
  eng::Ref<eng::Text> offerText;
  eng::Ref<eng::Text> coinsText;
  void SetBooster(BuyBoosterButton* button) override;
  void OnBuyPressed();
  void OnBackgroundClick() override { Close(); }

 private:
  eng::Ref<BuyBoosterButton> button_;
  int Cost() const;
  int Amount() const;
};

// Registers the templates "Popups/LevelGoalsPopup", "Popups/WinPopup", "Popups/LosePopup",
// "Popups/NoMovesOrTimePopup" and "Popups/BuyBoostersPopup", with the reward popup and the
// economy's popups the level opens (the money box's filling among them).
void RegisterLevelPopups();
