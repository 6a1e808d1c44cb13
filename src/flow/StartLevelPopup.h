#pragma once
// The popup before a level ("Popups/StartLevelPopup"), for the game manager's selected level: its
// title and best stars, the win-streak strip, one toggle per pre-level bonus, Play (to the board)
// and Close (back to the map when it stands over the board).

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/BonusSelectionButton.h"
#include "framework/Popup.h"
#include "game/Screens.h"

class StartLevelPopup : public Popup, public IStartLevelPopup {
 public:
  eng::Ref<eng::Text> titleText;
  std::vector<eng::Ref<eng::GameObject>> stars;
  std::vector<eng::Ref<BonusSelectionButton>> bonusSelectionButtons;
  std::vector<std::string> winStreakRewardIcons;
  // The progress scale of each step, as the share of the strip that is filled.
  std::vector<float> winStreakScaleIcons;
  eng::Ref<eng::Image> winStreakRewardIcon;
  eng::Ref<eng::Image> winStreakProgressScale;
  eng::Ref<eng::GameObject> winStreakRoot;

  void Play();
  void Close() override;
  void ShowWinStreakPopup();
  void UpdateBonusesCount() override;
  void OnBackgroundClick() override { Close(); }

 protected:
  void Start() override;

 private:
  void SetupWinStreak();
  bool actionStarted_ = false;
};

// Registers "Popups/StartLevelPopup".
void RegisterStartLevelPopup();
