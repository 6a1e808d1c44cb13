#pragma once
// The pause popup of a level: the sound and music switches and the way out of the level. While it
// is open the pause button is lifted above it (under "Canvas"), so that a second press closes it.

#include "engine/core/GameObject.h"
#include "framework/AnimatedButton.h"
#include "framework/Popup.h"

class InGameSettingsPopup : public Popup {
 public:
  eng::Ref<AnimatedButton> soundButton;  // each carries a SpriteSwapper with its on and off looks
  eng::Ref<AnimatedButton> musicButton;

  // Each switch shows on exactly while its stored setting is 1.
  void UpdateButtons();
  void OnSoundButtonPressed();
  void OnMusicButtonPressed();
  void OnBackgroundClick() override;
  // Puts the pause button back on the display, closes and opens the leave-level popup.
  void OnExitButtonPressed();

  // Moves the object named `objectName`, when one exists, under the object named `parentName`
  // (keeping its local layout) and draws it last there.
  static void MoveUnder(const char* objectName, const char* parentName);

 protected:
  void Start() override;
};
