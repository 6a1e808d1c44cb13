#pragma once
// The map's list of level buttons: one per level, cloned from the button of level 1 when the map
// starts; refreshed each time the map state is entered; pictures of buttons off the screen are
// hidden while the list scrolls. Entering the board state starts the selected level.

#include <vector>

#include "engine/core/Component.h"
#include "engine/tasks/Task.h"
#include "flow/LevelButton.h"

class LevelScene;
namespace eng {
class Image;
}

class LevelList : public eng::Component {
 public:
  // Vertical distance between two levels on the path, and how far the path swings sideways.
  static constexpr float kLevelSpacing = 250;
  static constexpr float kPathSwing = 260;
  static constexpr float kBottomMargin = 360;
  static constexpr float kTopMargin = 700;

  eng::Ref<LevelButton> LevelButtonTemplate;
  std::vector<eng::Ref<LevelButton>> buttons;
  eng::Ref<LevelScene> levelScene;

  // Connects the scroll callback and scrolls to the current level.
  eng::Task<void> InitLevelButtons();
  // Every button's look for the stored next level, then the scroll to the current level.
  void UpdateLevelButtons();
  // Hides the pictures of buttons wholly off the screen.
  void CullButtons();
  // At least one corner of the image lies on the screen.
  static bool isFullyVisible(const eng::Image* image);
  // Where level n sits in the list's content (level 1 at the bottom).
  static eng::Vec2 PositionOf(int level, int count);
  // The height of the content holding `count` levels.
  static float ContentHeight(int count);

 protected:
  void Start() override;

 private:
  static eng::Task<void> InitLevelButtonsAsync(eng::Ref<LevelList> self);
};
