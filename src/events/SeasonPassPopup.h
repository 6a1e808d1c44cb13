#pragma once
// The season pass in full ("Popups/SeasonPassPopup"): the step list (one row per configured step,
// scrolled to the row that wants the player: the first with a reward ready, else the step in
// progress, else the last), the pass level, the bar of stars inside the current step, the time
// left in the season, the buy button or the premium badge, and a help button. Each opening replays
// the stars gathered since the last one it finished showing (AnimateProgress). It hosts the
// in-popup half of the season-pass tutorial (RunTutorial).

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/SeasonPassLevelPanel.h"
#include "framework/Popup.h"
#include "game/Screens.h"

// The step list's viewport: a drag moves the content up and down, kept inside its ends.
class SeasonPassScroll : public eng::Component, public eng::IBeginDragHandler, public eng::IDragHandler {
 public:
  eng::Ref<eng::GameObject> content;
  float contentHeight = 0;

  void OnBeginDrag(const eng::PointerEventData&) override {}
  void OnDrag(const eng::PointerEventData& e) override;
  // Sets the content's offset from the viewport's top (0 shows the first row), kept in range.
  void SetOffset(float y);
  float offset() const;
  float maxOffset() const;

 protected:
  void Update() override;
};

class SeasonPassPopup : public Popup, public ISeasonPassPopup {
 public:
  static constexpr const char* LastSeenProgressKey = "SeasonPass_SeenProgress";
  // The row lands this far below the top of the list when scrolled to.
  static constexpr float kScrollMargin = 450;

  // Builds one row under the list's content (the row template).
  std::function<SeasonPassLevelPanel*(eng::GameObject* content, int index)> levelTemplate;
  eng::Ref<eng::Text> levelNumber;
  eng::Ref<eng::Slider> progressSlider;
  eng::Ref<eng::GameObject> progressSliderButton;
  eng::Ref<eng::GameObject> activateButton;
  eng::Ref<eng::GameObject> activatedButton;
  eng::Ref<eng::Text> currentProgressLabel;
  eng::Ref<SeasonPassScroll> scrollRect;
  eng::Ref<eng::GameObject> scrollView;
  eng::Ref<eng::GameObject> tutorialStep2, tutorialStep3, tutorialStep4;
  eng::Ref<eng::GameObject> tutorialStep3Arrow;
  eng::Ref<eng::Text> timerText;

  std::vector<eng::Ref<SeasonPassLevelPanel>> _levels;

  void UpdateTimer();
  void UpdateButtonStatus(bool activated);
  void ScrollToCurrentLevel(eng::GameObject* currentButton);
  eng::Task<void> AnimateProgress();
  eng::GameObject* GetFirstFreeRewardButton() const;
  eng::GameObject* GetFirstPaidRewardButton() const;
  void OnCloseButtonPressed() { Close(); }
  void OnBuyButtonPressed();
  eng::Task<void> ShowBuySeasonPassPopup();
  void OnHelpButtonPressed();
  eng::Task<void> ShowHelpPopup();
  eng::Task<void> RunTutorial() override;

  // The row the build scrolled to (its step number), 0 before the build.
  int currentRow() const { return currentRow_; }
  bool built() const { return built_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Build();
  void SetBar(float value, float max);

  int currentRow_ = 0;
  bool built_ = false;
};

namespace season_pass {
// Lifts an element above the tutorial's panels (an own canvas on the layer "UI", order 1), with a
// raycaster when it must still take taps; Unlift removes both again.
void Lift(eng::GameObject* go, bool takesTaps);
void Unlift(eng::GameObject* go);
// The duration of a bar tween over x stars: 0.2 s a star, at most 1.5 s.
float StepTime(float stars);
}  // namespace season_pass
