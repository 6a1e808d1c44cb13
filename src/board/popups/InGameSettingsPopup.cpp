/*
 * Shows the sound and music state on the pause popup's switches and hands over to the leave-level
 * popup on exit. A toggle changes the sound manager, saves the preferences and then redraws both
 * switches from the manager, so this popup keeps no copy of the state. The pause button travels
 * between canvases by object name, once at the start and once on exit.
 */
#include "board/popups/InGameSettingsPopup.h"

#include "board/popups/ExitGamePopup.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "framework/BaseScene.h"
#include "framework/SoundManager.h"
#include "framework/SpriteSwapper.h"

namespace {

void ShowSwitch(AnimatedButton* button, bool on) {
  if (!button) return;
  if (auto* swapper = button->gameObject()->GetComponent<SpriteSwapper>()) swapper->SetEnabled(on);
}

}  // namespace

void InGameSettingsPopup::MoveUnder(const char* objectName, const char* parentName) {
  eng::GameObject* object = eng::GameObject::Find(objectName);
  if (!object) return;
  eng::GameObject* parent = eng::GameObject::Find(parentName);
  // Without the target parent the object stays where it is and only a warning is logged.
  if (!parent) {
    eng::log::Warn("InGameSettingsPopup: no object named {} to put {} under", parentName, objectName);
    return;
  }
  object->transform()->SetParent(parent->transform(), false);
  object->transform()->SetAsLastSibling();
}

void InGameSettingsPopup::Start() {
  UpdateButtons();
  MoveUnder("SettingsButton", "Canvas");
}

void InGameSettingsPopup::UpdateButtons() {
  ShowSwitch(soundButton.get(), SoundManager::IsSoundEnabled());
  ShowSwitch(musicButton.get(), SoundManager::IsMusicEnabled());
}

void InGameSettingsPopup::OnSoundButtonPressed() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->ToggleSound();
  eng::Prefs().Save();
  UpdateButtons();
}

void InGameSettingsPopup::OnMusicButtonPressed() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->ToggleMusic();
  eng::Prefs().Save();
  UpdateButtons();
}

void InGameSettingsPopup::OnBackgroundClick() { Close(); }

void InGameSettingsPopup::OnExitButtonPressed() {
  // A second press during the closing would otherwise open a second leave-level popup.
  if (isClosing()) return;
  MoveUnder("SettingsButton", "GameUICanvas");
  // Taken before Close, so that opening the next popup does not depend on this one's fields.
  eng::Ref<BaseScene> scene = parentScene;
  Close();
  if (scene) scene->OpenPopupAsync<ExitGamePopup>("Popups/ExitGamePopup", true).Forget();
}
