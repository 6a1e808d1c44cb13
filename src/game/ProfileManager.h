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

#include <string>

#include "engine/core/Component.h"
#include "engine/reactive/Subscription.h"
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

  // The cloud save of the progress, for linked accounts (the cloud-save record's own work).
  virtual eng::Task<void> SaveCurrentProgress();
  virtual eng::Task<void> LoadCurrentProgress();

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
