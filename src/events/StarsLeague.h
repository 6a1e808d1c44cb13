#pragma once
// The stars league, the end game past the last level: a stage of up to five played levels that
// still lack stars, replayed to three stars for the stage's rewards and for cups. The league popup
// with its level buttons, the welcome popup shown once per league, the stage kept in the store as
// {"list":[...]}, and the level map's step past the last level.

#include <optional>
#include <string>
#include <vector>

#include "board/model/ConfigRecords.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/Popup.h"

// The stage rewards' bubble over the chest, shown for a while.
class StarsLeagueRewardTooltip : public eng::Component {
 public:
  eng::Ref<eng::GameObject> content;
  std::vector<eng::Ref<eng::Image>> icons;
  std::vector<eng::Ref<eng::Text>> amounts;

  void SetInfo(const std::vector<RewardItem>& rewards);
  void ShowTooltip(int milliseconds);

 protected:
  void Update() override;

 private:
  double hideAt_ = -1;
};

class StarsLeagueLevelItem : public eng::Component {
 public:
  int levelId = 0;
  eng::Ref<eng::GameObject> button;
  eng::Ref<eng::Text> levelNumberText;
  std::vector<eng::Ref<eng::Image>> stars;
  eng::Ref<eng::GameObject> mark, cup;
  eng::Ref<eng::Text> cupsAmountText;
  std::string yellowStar;

  void SetLevelId(int level);
  void SetStars(int count);
  void FlyCup();
};

class StarsLeaguePopup : public Popup {
 public:
  static constexpr double kCompletionDelay = 1.5;
  static constexpr double kCupDelay = 0.75;

  eng::Ref<StarsLeagueLevelItem> levelItemTemplate;
  eng::Ref<StarsLeagueRewardTooltip> rewardTooltip;
  eng::Ref<eng::Image> rewardChest;
  eng::Ref<eng::Slider> progressSlider;
  eng::Ref<eng::Text> progressText, stageNumberText, noStageText;
  std::vector<eng::Ref<StarsLeagueLevelItem>> leagueLevelsInstances;
  std::vector<int> leagueLevels;
  int stageNumber = 1;
  int missingStarsAmount = 0;

  // No league yet, or the game has gained levels since the last one.
  static bool IsNewStarsLeague();
  // Played levels with 2 stars or less, in increasing order.
  static std::vector<int> Candidates();
  // All candidates below six, else five drawn from them in draw order.
  static std::vector<int> GetLeagueLevels(std::vector<int> candidates, eng::Random& random);
  static int CalculateEarnedStarsProgress(const std::vector<int>& levels);
  // The stored stage as its JSON text, and back ({"list":[12,40,7]}); a text that is no such list
  // reads as none (logged).
  static std::string StageText(const std::vector<int>& levels);
  static std::optional<std::vector<int>> ParseStage(const std::string& text);
  static void ResetStarsLeagueState();

  void LoadLeagueState();
  void OnPlayLevelButtonPressed(int level);
  void OnChestPressed();
  eng::Task<void> StartLevel(int level);
  bool completing() const { return completing_; }

 protected:
  void Start() override;

 private:
  friend eng::Task<void> CompleteStage(eng::Ref<StarsLeaguePopup> popup, eng::CancellationToken token);
  void AddLevelItems();
  void UpdateStarsProgressSlider(int missingNow);
  void ShowStage();
  bool completing_ = false;
};

class StarsLeagueWelcomePopup : public Popup {
 public:
  void OnPlayButtonPressed();

 protected:
  void Start() override;
};

// The level map's step past the last level; true when the map shows its league button.
eng::Task<bool> HandleStarLeague();

void RegisterStarsLeagueScreens();
