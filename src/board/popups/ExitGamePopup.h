#pragma once
// The leave-level popup: asks whether to leave the level and warns what leaving costs, the win
// streak the level started with and the bonus-rush points earned in it. Confirming returns to
// the level map once, however often the button is pressed.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Popup.h"

class ExitGamePopup : public Popup {
 public:
  bool actionStarted = false;  // the exit has been confirmed
  eng::Ref<eng::GameObject> warningLoseEventsProgressPanel;
  std::vector<eng::SpritePtr> winStreakRewardIcons;  // step s at index s - 1
  eng::Ref<eng::Image> winStreakIcon;
  eng::Ref<eng::GameObject> casualWarningTextObject;  // the plain leave-the-level text
  eng::Ref<eng::Text> warningLoseEventsText;
  eng::Ref<eng::Image> bonusRushIcon;
  eng::Ref<eng::Text> earnedBonusRushText;

  void OnCloseButtonPressed();
  void OnResumeButtonPressed();
  void OnExitButtonPressed();

  // The warning about the running win streak and this level's bonus-rush points; the template's
  // plain text when there is neither.
  void FillWarning();

 protected:
  void Start() override;
};
