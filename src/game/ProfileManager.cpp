#include "game/ProfileManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/services/Cloud.h"
#include "engine/services/Services.h"
#include "framework/BaseScene.h"
#include "game/CloudServiceManager.h"
#include "game/LumoraAnalytics.h"
#include "game/Screens.h"
#include "game/StoredKeys.h"

namespace {

eng::Cloud& Cloud() { return eng::Services::Get().cloud(); }

std::string KindOf(const eng::CloudException& e) {
  return e.kind() == eng::CloudException::Kind::Authentication ? "authentication" : "request";
}

}  // namespace

void ProfileManager::Start() {
  eng::GameObject::DontDestroyOnLoad(gameObject());
  Init().Forget();
}

bool ProfileManager::IsUserSignedIn() { return StoredKeys::ExternalLogin.Get() != 0; }

eng::Task<void> ProfileManager::Init() {
  eng::Ref<ProfileManager> self(this);
  if (CloudServiceManager* cloudManager = screens::Find<CloudServiceManager>()) {
    co_await cloudManager->WaitInitialization();
  } else {
    eng::log::Error("sign-in: no cloud services manager; signing in without waiting for the start-up");
  }
  if (!self) co_return;
  eng::Cloud& cloud = Cloud();
  // The player id is not written to the log, nor is the token.
  signedIn_ = cloud.signedIn.Subscribe([](const eng::Unit&) { eng::log::Info("PlayerID: (not logged)"); });
  signInFailed_ = cloud.signInFailed.Subscribe([](const std::string& why) { eng::log::Error("sign-in failed: {}", why); });
  signedOut_ = cloud.signedOut.Subscribe([](const eng::Unit&) { eng::log::Info("Player signed out."); });
  expired_ = cloud.expired.Subscribe(
      [](const eng::Unit&) { eng::log::Info("Player session could not be refreshed and expired."); });
  if (cloud.IsSignedIn()) co_return;
  try {
    co_await Login();
  } catch (const std::exception& e) {
    eng::log::Error("anonymous sign-in: {}", e.what());
  }
}

eng::Task<void> ProfileManager::Login() { co_await Cloud().SignInAnonymously(); }

// ---------------------------------------------------------------- Sign in with Apple

void ProfileManager::InitAppleSignIn() { appleSignIn_ = true; }

void ProfileManager::ExternalLoginApple() {
  if (!appleSignIn_) {
    eng::log::Error("Sign-in with Apple was not set up");
    return;
  }
  eng::Ref<ProfileManager> self(this);
  eng::Services::Get().appleSignIn().Login(
      [self](const eng::SignInCredential& credential) {
        if (!self) return;
        if (credential.appleIdentityToken) {
          const auto& bytes = *credential.appleIdentityToken;
          self->LoginWithAppleId(std::string(bytes.begin(), bytes.end())).Forget();
        } else {
          eng::log::Error("Sign-in with Apple error. Message: appleIDCredential is null");
          self->ShowPopup(false).Forget();
        }
      },
      [self](const std::string& error) {
        eng::log::Error("Sign-in with Apple error. Message: {}", error);
        if (self) self->ShowPopup(false).Forget();
      });
}

eng::Task<void> ProfileManager::LoginWithAppleId(std::string idToken) {
  eng::Ref<ProfileManager> self(this);
  eng::Cloud& cloud = Cloud();
  eng::log::Info("LoginWithAppleId");
  enum class Next { AlreadyLinked, Recover, SignOut, LoadAndSave };
  Next next = Next::SignOut;
  std::string failure;
  // Link the current account.
  try {
    eng::log::Info("LoginWithAppleId Attempt to link");
    co_await cloud.LinkWithApple(idToken);
    StoredKeys::ExternalLogin.Set(1);
    ShowPopup(true).Forget();
    SignedInScreens();
    LumoraAnalytics::SaveProgress(StoredKeys::NextLevel());
    co_await SaveCurrentProgress();
    co_return;
  } catch (const eng::CloudException& e) {
    if (e.code() == eng::CloudError::AccountAlreadyLinked) {
      next = Next::AlreadyLinked;
    } else {
      // A refused link or a failed upload: told to the player, nothing else changes.
      eng::log::Error("LoginWithAppleId: {} failure: {}", KindOf(e), e.what());
      ShowPopup(false).Forget();
      co_return;
    }
  } catch (const std::exception& e) {
    failure = e.what();
  }
  // The identity belongs to another account: sign in to that one.
  if (next == Next::AlreadyLinked) {
    eng::log::Warn("This user is already linked with another account. Log in instead.");
    try {
      co_await cloud.SignInWithApple(idToken);
      eng::log::Info("Login successful");
      StoredKeys::ExternalLogin.Set(1);
      ShowPopup(true).Forget();
      SignedInScreens();
      co_await LoadCurrentProgress();
      co_await SaveCurrentProgress();
      co_return;
    } catch (const std::exception&) {
      next = Next::Recover;
    }
  }
  // Signing in failed: sign out and try once more.
  if (next == Next::Recover) {
    try {
      eng::log::Info("Login failed, try to sign out");
      cloud.SignOut(true);
      eng::log::Info("Sign out successful");
      StoredKeys::ExternalLogin.Set(0);
      eng::log::Info("Try to signin");
      co_await cloud.SignInWithApple(idToken);
      eng::log::Info("Sign in successful");
      StoredKeys::ExternalLogin.Set(1);
      ShowPopup(true).Forget();
      SignedInScreens();
      next = Next::LoadAndSave;
    } catch (const std::exception& e) {
      failure = e.what();
      next = Next::SignOut;
    }
  }
  if (next == Next::SignOut) {
    eng::log::Error("Something went wrong, sign out. {}", failure);
    cloud.SignOut(true);
    StoredKeys::ExternalLogin.Set(0);
    ShowPopup(false).Forget();
  }
  if (!self || StoredKeys::ExternalLogin.Get() == 0) co_return;
  eng::log::Info("Load data");
  try {
    co_await LoadCurrentProgress();
  } catch (const std::exception& e) {
    eng::log::Error("Can't load progress. {}", e.what());
  }
  eng::log::Info("Save data");
  try {
    co_await SaveCurrentProgress();
  } catch (const std::exception& e) {
    eng::log::Error("Can't save progress. {}", e.what());
  }
}

eng::Task<void> ProfileManager::ExternalLogOut() {
  eng::Ref<ProfileManager> self(this);
  Cloud().SignOut(true);
  StoredKeys::ExternalLogin.Set(0);
  try {
    co_await Login();
  } catch (const std::exception& e) {
    eng::log::Error("anonymous sign-in after signing out: {}", e.what());
    co_return;
  }
  if (IAccountButtons* settings = screens::Find<IAccountButtons>()) settings->UpdateButtons();
}

void ProfileManager::SignedInScreens() {
  if (ILoginPopup* login = screens::Find<ILoginPopup>()) login->CloseAfterSignIn();
  if (IAccountButtons* settings = screens::Find<IAccountButtons>()) settings->UpdateButtons();
}

eng::Task<void> ProfileManager::ShowPopup(bool success) {
  constexpr const char* kTemplate = "Popups/LoginResultPopup";
  BaseScene* scene = screens::GrantScene();
  if (!scene || !eng::Engine::Get().templates().Has(kTemplate)) {
    eng::log::Info("the sign-in result ({}) has no popup to show it", success ? "success" : "failure");
    co_return;
  }
  try {
    ILoginResultPopup* popup = co_await scene->OpenPopupAsync<ILoginResultPopup>(kTemplate, true);
    if (popup) popup->SetStatus(success);
  } catch (const std::exception& e) {
    eng::log::Error("the sign-in result popup cannot open: {}", e.what());
  }
}

// ---------------------------------------------------------------- cloud save

eng::Task<void> ProfileManager::SaveCurrentProgress() {
  // Only an account linked to an Apple identity has a cloud save; none can be linked here.
  if (!IsUserSignedIn()) co_return;
  eng::log::Info("cloud save: the progress record is not kept by this version");
}

eng::Task<void> ProfileManager::LoadCurrentProgress() {
  if (!IsUserSignedIn()) co_return;
  eng::log::Info("cloud save: the progress record is not kept by this version");
}
