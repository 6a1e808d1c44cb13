/*
 * Owns the platform services and creates most of them on first use. An accessor fills its empty
 * pointer with a default, and a setter puts another implementation in its place. A setter destroys
 * the previous object, so references obtained earlier dangle; replacements belong before the first
 * use. Setting null brings the default back at the next access.
 */
#include "engine/services/Services.h"

#include <filesystem>

#include "engine/services/AdProviders.h"
#include "engine/services/Ads.h"
#include "engine/services/Clipboard.h"
#include "engine/services/Cloud.h"
#include "engine/services/CrashReporter.h"
#include "engine/services/Links.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/Store.h"
#include "engine/storage/Settings.h"

namespace eng {

Services::Services() : crashReporter_(std::make_unique<CrashReporter>()) {}

// Defined where the service headers are included, since unique_ptr needs the complete types to
// delete them.
Services::~Services() = default;

Services& Services::Get() { return Engine::Get().System<Services>(); }

Store& Services::store() {
  if (!store_) store_ = std::make_unique<UnavailableStore>();
  return *store_;
}

void Services::SetStore(std::unique_ptr<Store> store) { store_ = std::move(store); }

Ads& Services::ads() {
  if (!ads_) {
    ads_ = std::make_unique<Ads>(Engine::Get().mainThread(), std::make_unique<CardAdProvider>());
    ads_->Tick(Engine::Get().time().realtimeSinceStartup());  // requests made before the next frame time from now
  }
  return *ads_;
}

Cloud& Services::cloud() {
  // The folder is read once, at creation. An empty one makes LocalCloud keep player data in
  // memory.
  if (!cloud_) cloud_ = std::make_unique<LocalCloud>(DataDirectory());
  return *cloud_;
}

void Services::SetCloud(std::unique_ptr<Cloud> cloud) { cloud_ = std::move(cloud); }

Clipboard& Services::clipboard() {
  if (!clipboard_) clipboard_ = std::make_unique<SystemClipboard>();
  return *clipboard_;
}

AppleSignIn& Services::appleSignIn() {
  if (!appleSignIn_) appleSignIn_ = std::make_unique<UnavailableAppleSignIn>();
  return *appleSignIn_;
}

void Services::SetAppleSignIn(std::unique_ptr<AppleSignIn> signIn) { appleSignIn_ = std::move(signIn); }

void Services::SetClipboard(std::unique_ptr<Clipboard> clipboard) { clipboard_ = std::move(clipboard); }

LocalNotifications& Services::notifications() {
  if (!notifications_) notifications_ = std::make_unique<StoredNotifications>();
  return *notifications_;
}

void Services::SetNotifications(std::unique_ptr<LocalNotifications> notifications) {
  notifications_ = std::move(notifications);
}

Links& Services::links() {
  if (!links_) links_ = std::make_unique<SystemLinks>();
  return *links_;
}

// The store page is held by the Links object, so one set through SetStorePage has to be set again
// on the replacement.
void Services::SetLinks(std::unique_ptr<Links> links) { links_ = std::move(links); }

// An explicitly set folder wins; otherwise the data goes beside the settings file, so
// "/game/settings.db" gives "/game". Settings kept in memory, or a bare file name with no parent,
// give an empty result.
std::string Services::DataDirectory() const {
  if (!dataDir_.empty()) return dataDir_;
  const std::string settings = Settings::DefaultPath();
  if (settings.empty() || settings == ":memory:") return {};
  return std::filesystem::path(settings).parent_path().string();
}

void Services::BeginFrame() {
  // Tests the pointer instead of calling ads(), which would create the advertisements in a game
  // that never asked for them.
  if (ads_) ads_->Tick(Engine::Get().time().realtimeSinceStartup());
}

// The accessors still work afterwards and would create a new service, so nothing should ask for
// the store, ads or cloud once this has run. The remaining services last until this object is
// destroyed.
void Services::Shutdown() {
  // The store's popup and the advertisement card are scene objects: they go before the scenes do.
  store_.reset();
  ads_.reset();
  cloud_.reset();
}

}  // namespace eng
