#pragma once
// The platform services of the running engine: the store, the advertising service, the cloud
// back-end and the device's Sign in with Apple, the clipboard, the links to web pages, the local notifications and the
// crash reporter. Each is the shipped implementation unless one was
// set (the game's options, tests):
//
//   auto& services = eng::Services::Get();
//   services.SetStore(std::make_unique<eng::ScriptedStore>(eng::PurchaseResult::Cancelled));
//   services.ads().SetProvider(std::make_unique<eng::ManualAdProvider>());
//   co_await services.store().Purchase("coins_500");
//
// They live with the engine, so nothing of one test reaches the next.

#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace eng {

class Ads;
class AppleSignIn;
class Clipboard;
class Cloud;
class CrashReporter;
class LocalNotifications;
class Links;
class Store;

class Services final : public EngineSystem {
 public:
  Services();
  ~Services() override;

  // The running engine's services (created on first use).
  static Services& Get();

  // Where the cloud keeps the player data. Unset: beside the default settings file, or in memory
  // when the settings are kept in memory.
  void SetDataDirectory(std::string dir) { dataDir_ = std::move(dir); }

  Store& store();
  void SetStore(std::unique_ptr<Store> store);
  Ads& ads();
  Cloud& cloud();
  void SetCloud(std::unique_ptr<Cloud> cloud);
  Clipboard& clipboard();
  void SetClipboard(std::unique_ptr<Clipboard> clipboard);
  Links& links();
  void SetLinks(std::unique_ptr<Links> links);
  CrashReporter& crashReporter() { return *crashReporter_; }
  AppleSignIn& appleSignIn();
  void SetAppleSignIn(std::unique_ptr<AppleSignIn> signIn);
  LocalNotifications& notifications();
  void SetNotifications(std::unique_ptr<LocalNotifications> notifications);

  void BeginFrame() override;
  void Shutdown() override;

 private:
  std::string DataDirectory() const;

  std::string dataDir_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<Ads> ads_;
  std::unique_ptr<Cloud> cloud_;
  std::unique_ptr<Clipboard> clipboard_;
  std::unique_ptr<CrashReporter> crashReporter_;
  std::unique_ptr<AppleSignIn> appleSignIn_;
  std::unique_ptr<LocalNotifications> notifications_;
  std::unique_ptr<Links> links_;
};

}  // namespace eng
