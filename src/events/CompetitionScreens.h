#pragma once
// The competition's screens: the standings popup with its player rows and prize bubbles, the
// invitation, the panel of the level-start popup, the cooldown popup and the network-loading panel;
// and the level map's competition step that opens them. They keep no competition state: all of it
// is CompetitionService's, read afresh.

#include <string>
#include <vector>

#include "board/model/ConfigRecords.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/CompetitionMessages.h"
#include "framework/Popup.h"

// The prize bubble of a row: the icons of the place's prize, shown for 5 s when opened.
class CompetitionPopupRewardInfo : public eng::Component {
 public:
  static constexpr double kShowSeconds = 5;
  std::vector<eng::Ref<eng::Image>> rewardImage;
  std::vector<eng::Ref<eng::GameObject>> rewards;
  eng::Ref<eng::GameObject> container;
  bool initialized = false;

  void SetInfo(const std::vector<RewardItem>& data);
  void ResetInfo();
  void Open();
  void Close();
  static const char* GetRewardSprite(DailyBonusType type);

 protected:
  void Update() override;

 private:
  std::vector<double> timers_;  // game time at which an opening's timer runs out
};

// One row of the standings.
class CompetitionMainScreenPlayerInfo : public eng::Component {
 public:
  eng::Ref<eng::Image> image, frame;
  eng::Ref<eng::Text> nameLabel, secondNameLabel, progressLabel;
  eng::Ref<eng::Slider> progressSlider;
  eng::Ref<eng::GameObject> playerInfoPanel, enemyInfoPanel;
  std::vector<eng::Ref<eng::GameObject>> infoPanels;
  eng::Ref<eng::GameObject> rewardButton;
  bool hasRewardButton = false;
  eng::Ref<eng::Image> rewardImage, rewardImageButtonIcon, userProgressImage;
  std::vector<std::string> rewardSprites, rewardButtonIconSprites, userProgressImageSprites, placesImageSprites;
  eng::Ref<CompetitionPopupRewardInfo> rewardInfo;
  eng::Ref<eng::Image> winnerRewardImage, winnerPlaceImage;
  eng::Ref<eng::GameObject> winnerInfo;
  float progressTrackStart = 0, progressTrackWidth = 0;  // the runner rides along the bar
  float nameWidth = 0;                                    // a longer name is drawn smaller
  int nameFontSize_ = 0;

  void SetPlayerInfo(const std::string& avatar, const std::string& frameSprite, const std::string& name, int progress,
                     int maxProgress, bool isCurrentPlayer, int place, int userProgressImageIndex);
  void ShowInfo();
  void HideInfo(int place);
};

// The compact row of the level-start panel.
class CompetitionPlayerInfo : public eng::Component {
 public:
  eng::Ref<eng::Image> image, frameImage, positionBadgeImage, backgroundImage;
  eng::Ref<eng::Text> nameLabel, progressLabel;

  void SetPlayerInfo(const std::string& avatar, const std::string& frame, const std::string& background,
                     const std::string& name, int progress, int maxProgress, const std::string& positionBadge);
};

class CompetitionPopup : public Popup {
 public:
  std::vector<std::string> avatars, frames;
  std::vector<eng::Ref<CompetitionMainScreenPlayerInfo>> playerInfos;
  eng::Ref<eng::Text> leftTimeLabel;
  eng::Ref<eng::GameObject> leftTimeCaption;  // "Ends in", while the label counts down
  eng::Ref<eng::GameObject> failedPanel, rewardPanel, content;
  std::vector<eng::Ref<eng::GameObject>> rewardsTexts;
  std::string noAvatarIcon;

  // The claim button of row `playerIndex`.
  void ClaimReward(int playerIndex);
  // A won prize is handed out first; a second close (or a close after a claim) does nothing.
  void Close() override;
  void ShowHelpScreen();
  // The prize through the reward popup on the host scene, `mark` written with the grant; then the
  // cooldown popup when a next competition can come.
  static eng::Task<void> ClaimRewards(std::vector<RewardItem> rewards, std::function<void()> mark = {});
  // The time label's text now.
  static std::string LeftTimeText();
  bool refreshed() const { return refreshed_; }
  bool claiming() const { return claiming_; }

  // Fills the rows from the stored record (the refresh's last steps).
  void ShowStandings();

 protected:
  void Start() override;
  void Update() override;

 private:
  friend eng::Task<void> RefreshCompetitionPopup(eng::Ref<CompetitionPopup> popup, eng::CancellationToken token);
  bool refreshed_ = false;
  bool claiming_ = false;  // the one guard of a claim or a close
};

class StartCompetitionPopup : public Popup {
 public:
  eng::Ref<eng::Text> leftTimeLabel;
  eng::Ref<eng::GameObject> playButton, startButton, noInternetPanel;
  bool _blocked = false;

  void StartCompetition();
  static std::string LeftTimeText();

 protected:
  void Start() override;
  void Update() override;
};

class WaitToStartCompetitionPopup : public Popup {
 public:
  eng::Ref<eng::Text> leftTimeLabel;
  static std::string LeftTimeText();

 protected:
  void Update() override;
};

// The level-start popup's competition panel ("Events/StartLevelCompetitionPanel"): the join panel
// for a player who has not joined, the competitors' rows for one who has, else hidden.
class StartLevelCompetitionPanel : public eng::Component {
 public:
  std::vector<std::string> avatars, frames, positionBadges;
  std::vector<eng::Ref<CompetitionPlayerInfo>> competitionPlayersInfo;
  eng::Ref<eng::GameObject> competitionProgressPanel, competitionStartPanel, noInternetPanel;
  std::string playerBackground, enemiesBackground, noAvatarIcon;
  bool _blocked = false;
  bool noInternet = false;

  void StartCompetition();
  void SetCompetitionProgress();
  void OpenCompetitionPopup();
  // Fills the rows from the stored record.
  void FillRows();

 protected:
  void Start() override;
};

// The network-loading panel ("Popups/NetLoaderPanel"): turns its loader while it is open.
class NetLoaderPanel : public Popup {
 public:
  eng::Ref<eng::Image> loader;

 protected:
  void Update() override;
};

// The level map's competition step, the last of its chain.
eng::Task<void> CheckCompetition(eng::CancellationToken token);

void RegisterCompetitionScreens();
