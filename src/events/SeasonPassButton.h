#pragma once
// The season pass's two small entry points: the level map's pass button (the time left, the stars
// inside the current step, a badge with the rewards ready to claim, a claim marker with its
// attention animation; a tap opens the pass popup) and the coin shop's row (the time left; a tap
// runs the premium offer). The screens that show them get them from BuildSeasonPassButton and
// BuildSeasonPassRow (through the live events' seam).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Animator.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class BaseScene;

class SeasonPassButton : public eng::Component {
 public:
  eng::Ref<eng::Text> leftTimeLabel;
  eng::Ref<eng::Slider> progressSlider;
  eng::Ref<BaseScene> parentScene;
  eng::Ref<eng::GameObject> notificationCounter;
  eng::Ref<eng::Text> notificationCountLabel;
  eng::Ref<eng::GameObject> claimButton;
  eng::Ref<eng::Animator> animator;

  void ButtonPressed();
  eng::Task<void> ShowSeasonPassPopup();
  void UpdateProgress();
  void UpdateCount(int count);
  void UpdateTimer();

 protected:
  void Start() override;
  void Update() override { UpdateTimer(); }
};

class SeasonPassRow : public eng::Component {
 public:
  eng::Ref<BaseScene> scene;
  eng::Ref<eng::Text> leftTimeLabel;

  void OnPurchaseButtonPressed();
  // The offer flow; it holds only the scene, so it goes on after the row has gone.
  static eng::Task<void> OnPurchaseButton(eng::Ref<BaseScene> scene);
  void UpdateTimer();

 protected:
  void Start() override;
  void Update() override { UpdateTimer(); }
};

// The map's button under `parent` (240 x 300 canvas units, named "SeasonPassButton"), opening the
// popup on `mapScene`.
eng::GameObject* BuildSeasonPassButton(eng::GameObject* parent, BaseScene* mapScene);
// The shop's row of `size` under `parent`, its popups on `shopScene`.
eng::GameObject* BuildSeasonPassRow(eng::GameObject* parent, BaseScene* shopScene, eng::Vec2 size);
