#pragma once
// One level on the map: current (with its shine), played (with its best stars) or locked, with a
// chest mark on a level whose first win grants a chest, from the current level on. A press checks
// the level and opens its start popup (or, for the first level of a first run, its board at once).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LevelButton : public eng::Component {
 public:
  static constexpr const char* kMissingLevelText = "This level does not exist.";

  int numLevel = 1;
  std::string currentButtonSprite;
  eng::Ref<eng::GameObject> RewardIcon;
  std::string playedButtonSprite;
  std::string lockedButtonSprite;
  std::string yellowStarSprite;
  std::string greyStarSprite;
  eng::Ref<eng::Image> buttonImage;
  eng::Ref<eng::Text> numLevelTextBlue;
  eng::Ref<eng::Text> numLevelTextPink;
  eng::Ref<eng::Image> star1, star2, star3;
  eng::Ref<eng::GameObject> shineAnimation;
  bool actionStarted = false;

  // The look for that stored next level (0 counts as 1).
  void UpdateState(int nextLevel);
  // The press: ignored while one is being handled.
  void OnButtonPressed();
  // Opens the level's start popup, or with `autoStart` its board at once; completes when that is
  // done (the popup closed, the switch to the board ended).
  eng::Task<void> StartLevel(bool autoStart);
  eng::Image* GetButtonImage() const { return buttonImage.get(); }
  // Shows or hides the picture (with the number and the stars on it).
  void SetTextState(bool enabled);
  // The button shows the locked picture.
  bool ShowsLocked() const;

  // The button of level 1 under `parent`, with its pictures, number, stars, shine and chest mark.
  static LevelButton* Create(eng::GameObject* parent);

 protected:
  void Start() override;

 private:
  static eng::Task<void> StartLevelAsync(eng::Ref<LevelButton> self, bool autoStart);
};
