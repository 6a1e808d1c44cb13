#pragma once
// Signs the player in: anonymously at launch unless the cloud back-end already has a player
// signed in; by linking the account to an Apple identity, or signing in with one; and out again.
// Only the anonymous sign-in runs in this game: nothing offers the Apple path (its screens are
// hidden and the device's Sign in with Apple answers unavailable here), so the stored
// "external_login" stays 0 and the cloud save, which serves linked accounts only, stays idle.
//
// It lives on a scene object of the first scene and survives scene loads; callers find it as the
// single component of its type. The player's id and token are read from the cloud back-end
// directly and never logged.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reactive/Subscription.h"
#include "engine/services/Cloud.h"
#include "engine/tasks/Task.h"

// The profile's sign-in screens, found in the loaded scenes when they are open.
class ILoginResultPopup {
 public:
  virtual ~ILoginResultPopup() = default;
  virtual void SetStatus(bool success) = 0;
};
class ILoginPopup {
 public:
  virtual ~ILoginPopup() = default;
  // Closes the login popup after a successful sign-in.
  virtual void CloseAfterSignIn() = 0;
};
class IAccountButtons {
 public:
  virtual ~IAccountButtons() = default;
  // Refreshes the settings popup's account buttons.
  virtual void UpdateButtons() = 0;
};

class ProfileManager : public eng::Component {
 public:
  // Whether the account is linked to an Apple identity.
  bool IsUserSignedIn();

  void InitAppleSignIn();
  // Starts Sign in with Apple on the device; needs InitAppleSignIn first.
  void ExternalLoginApple();
  // Links the account with an Apple identity token, or signs in with it when the identity belongs
  // to another account; the outcome shows in the sign-in result popup.
  eng::Task<void> LoginWithAppleId(std::string idToken);
  // Signs out, forgets the session and signs in anonymously again.
  eng::Task<void> ExternalLogOut();

  // The cloud save, for linked accounts: after every won level the record of the progress goes
  // up; at sign-in a record further ahead ("next_level") replaces the local values and the game
  // restarts from its start-up. A record is read and checked whole before anything changes: any
  // value that cannot be right leaves the local progress as it was.
  virtual eng::Task<void> SaveCurrentProgress();
  virtual eng::Task<void> LoadCurrentProgress();

  // The record's keys: 40 integers and 9 texts, in this order, and the level stars under "Stars".
  static const std::vector<std::string>& intKeys();
  static const std::vector<std::string>& stringKeys();
  static constexpr const char* kStarsKey = "Stars";
  // The record of the stored progress (missing integers as 0, texts as empty); the stars of level
  // 0 up to `levelsCount` as a JSON array.
  static eng::PlayerData BuildRecord(int levelsCount);
  // The values a record restores, once every one of them was found sound.
  struct Restore {
    std::vector<std::pair<std::string, int>> ints;
    std::vector<std::pair<std::string, std::string>> texts;
    std::optional<std::vector<int>> stars;
  };
  // Reads a whole record; nothing, with the reason, when any value is unsound.
  static std::optional<Restore> ReadRecord(const eng::PlayerData& record,
                                           int levelsCount, int salesItems, std::string& error);
  // Writes a read record over the local keys (the listed keys not in it are deleted).
  static void ApplyRecord(const Restore& restore);

 protected:
  void Start() override;

 private:
  eng::Task<void> Init();
  eng::Task<void> Login();
  eng::Task<void> ShowPopup(bool success);
  // After a successful sign-in: the login popup closes, the settings popup refreshes.
  void SignedInScreens();

  bool appleSignIn_ = false;
  eng::Subscription signedIn_, signInFailed_, signedOut_, expired_;
};
