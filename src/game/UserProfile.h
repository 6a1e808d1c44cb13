#pragma once
// The player's profile: a shown name, one of six avatars and one of six frames, kept in the stored
// settings by UserProfileManager. Its popups: the profile ("Popups/UserProfilePopup": name,
// pictures, stars, cups and competition wins), the editor ("Popups/UserProfileEditPopup"), and the
// sign-in screens of linked accounts, which no screen of this game opens ("Popups/LoginPopup",
// "Popups/LoginResultPopup", "Popups/LogoutConfirmationPopup").
//
// A name is what the player typed with the blanks at both ends and every control character taken
// away, at most 20 characters; an empty one is refused. Names are shown as typed (a colour tag in a
// name shows as text). A stored avatar or frame outside the six counts as none.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/Popup.h"
#include "game/ProfileManager.h"

enum class AvatarsType { Bird = 0, Cat = 1, Dragon = 2, Fish = 3, King = 4, Lizard = 5 };
enum class FramesType { White = 0, Purple = 1, Red = 2, Blue = 3, Yellow = 4, Green = 5 };

class UserProfileManager : public eng::Component {
 public:
  static eng::Ref<UserProfileManager> Instance;
  static constexpr const char* AvatarProfilePrefsKey = "UserAvatarProfile_Key";
  static constexpr const char* FrameProfilePrefsKey = "UserFrameProfile_Key";
  static constexpr const char* UsernameProfilePrefsKey = "UsernameProfile_Key";
  static constexpr size_t kNameLength = 20;

  // -1 when none is chosen (or the stored one is outside the list).
  static int UserProfileAvatar();
  static void SetUserProfileAvatar(int index);
  static int UserProfileFrame();
  static void SetUserProfileFrame(int index);
  // A missing name is made up now ("user" and 1 to 999999), stored and saved.
  static std::string UserProfileName();
  // Stores and saves the cleaned name; an empty one changes nothing.
  static void SetUserProfileName(std::string_view name);
  // The name rule: trimmed, without control characters, at most kNameLength characters.
  static std::string CleanName(std::string_view typed);

 protected:
  void Awake() override;
};

class UserProfilePopup : public Popup {
 public:
  eng::Ref<eng::Text> username;
  eng::Ref<eng::Image> avatar;
  eng::Ref<eng::Image> frame;
  eng::Ref<eng::Text> starsAchievement;
  eng::Ref<eng::Text> cupsAchievement;
  eng::Ref<eng::GameObject> amazonRacesWins;
  eng::Ref<eng::Text> amazonRacesWinsCount;
  std::vector<std::string> avatars, frames;

  void UpdateProfile();
  void OnEditButtonPressed();
  // During a level the way out leads to the map.
  void Close() override;

 protected:
  void Start() override;

 private:
  void CountStars();
  void ShowAmazonRaceWins();
  eng::Task<void> ShowEditProfileAsync();
};

class UserProfileEditPopup : public Popup {
 public:
  eng::Ref<eng::InputField> inputText;
  eng::Ref<eng::Image> avatar;
  eng::Ref<eng::Image> frame;
  eng::Ref<eng::GameObject> avatarsRoot;
  eng::Ref<eng::GameObject> framesRoot;
  std::vector<std::string> avatars, frames;
  std::vector<eng::Ref<eng::Image>> avatarObjects, frameObjects;  // first child: the selection mark
  eng::Ref<eng::Image> avatarTabButton;
  eng::Ref<eng::Image> frameTabButton;
  std::string selectedButton, defaultButton;
  std::string editedUsername;
  int editedAvatar = -1;
  int editedFrame = -1;

  void OnAvatarSelected(int index);
  void OnFrameSelected(int index);
  void AvatarTabSelected();
  void FrameTabSelected();
  void OnUsernameEntered(std::string newUsername);
  void OnSaveChanges();
  void Close() override;

 protected:
  void Start() override;

 private:
  void UpdateMarkState(int index);
  void UpdateFrameMarkState(int index);
};

class LoginPopup : public Popup, public ILoginPopup {
 public:
  eng::Ref<eng::GameObject> AppleButton;
  eng::Ref<eng::GameObject> GoogleButton;
  std::string ruAppleSignIn;

  void AppleLogin();
  void CloseAfterSignIn() override { Close(); }

 protected:
  void Start() override;
};

class LoginResultPopup : public Popup, public ILoginResultPopup {
 public:
  eng::Ref<eng::GameObject> successUI;
  eng::Ref<eng::GameObject> failUI;
  eng::Ref<eng::Text> title;
  void SetStatus(bool success) override;
  void OnOkPressed() { Close(); }
};

class LogoutConfirmationPopup : public Popup {
 public:
  void ExternalLogout();
  void OnCancelPressed() { Close(); }
};

// Registers the profile's popups.
void RegisterProfilePopups();
