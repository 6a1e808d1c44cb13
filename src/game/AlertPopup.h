#pragma once
// A short message with a title and an OK button ("Popups/AlertPopup").

#include <string>

#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"
#include "framework/Popup.h"

class BaseScene;

class AlertPopup : public Popup {
 public:
  eng::Ref<eng::Text> title;
  eng::Ref<eng::Text> text;

  void SetTitle(const std::string& value);
  void SetText(const std::string& value);
  void OnOkPressed();
  // The button and the close button: both close it.
  void OnButtonPressed() { OnOkPressed(); }
  void OnCloseButtonPressed() { OnOkPressed(); }
  void OnBackgroundClick() override { OnOkPressed(); }

  // Opens the alert on `scene` and completes once the player has closed it (at once, logged, when
  // there is no scene to show it on).
  static eng::Task<void> Show(BaseScene* scene, std::string titleText, std::string bodyText);
};

// Registers "Popups/AlertPopup".
void RegisterAlertPopup();
