#pragma once
// The settings popup ("Popups/SettingsPopup": sound and music switches, the ads-free mark, the
// version, help, rating, the player id to copy), the version label, the rating prompt
// ("Popups/RateUsPopup") with the store link's helper, and the first-run consent
// ("Popups/ConsentPopup": its continue button shows only while the agreement is ticked; whoever
// opened it stores the consent once it has closed).

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/AnimatedButton.h"
#include "framework/Popup.h"

class VersionNumberText : public eng::Component {
 public:
  // The build number, set on the label.
  std::string BundleVersion = "1";

  // The application's version.
  static std::string ApplicationVersion();
  // "v <version> (<build>)".
  std::string Text() const;

 protected:
  void Start() override;
};

class SettingsPopup : public Popup {
 public:
  eng::Ref<AnimatedButton> soundButton, musicButton;
  eng::Ref<eng::GameObject> adsFreeActivated, saveProgressButton, signoutButton;
  eng::Ref<VersionNumberText> versionNumber;
  eng::Ref<eng::Text> userIdLabel;
  // The maker's web host of the problem-report page.
  std::string helpHost = "https://support.gemcascade.example";

  void UpdateAdsFreeLabel();
  void UpdateButtons();
  void SetUserId();
  void CopyUserId();
  void OnSoundButtonPressed();
  void OnMusicButtonPressed();
  // The problem-report page: <helpHost>/BugReport.html?game=lumoraV<build>.
  std::string HelpUrl() const;
  void OnHelpButtonPressed();
  void RateUs();
  void ExternalLogin() {}
  void ExternalLogout();
  void OnCloseButtonPressed();
  void OnBackgroundClick() override { OnCloseButtonPressed(); }

 protected:
  void Start() override;
};

// Opens the game's page in the store; one per scene, the first that wakes stays.
class RateHelper : public eng::Component {
 public:
  static eng::Ref<RateHelper> Instance;
  // The game's package id in the store.
  std::string packageId = "com.gemcascade.match3";

  void RateUs();

 protected:
  void Awake() override;
};

class RateUsPopup : public Popup {
 public:
  void Rate();
  void OnCloseButtonPressed();
  void OnBackgroundClick() override { OnCloseButtonPressed(); }
};

class ConsentPopup : public Popup {
 public:
  eng::Ref<eng::GameObject> button;
  eng::Ref<eng::Toggle> toggle;

  void UpdateButton();
  void OpenLinks();
  // The continue button: ends the popup while the agreement is ticked.
  void OnContinuePressed();

 protected:
  void Start() override;
};

// Registers "Popups/SettingsPopup", "Popups/RateUsPopup" and "Popups/ConsentPopup".
void RegisterSettingsPopups();
