/*
 * Start clears the device's schedule, settles on a configuration and launches one
 * ScheduleNotification task per configured entry. The clearing has to come first, or it would also
 * remove what was just scheduled.
 */
#include "game/NotificationManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/Services.h"
#include "game/ZiraziRoravManager.h"

void NotificationManager::Start() {
  eng::LocalNotifications& device = eng::Services::Get().notifications();
  device.CancelAll();
  // A configuration already held by the manager is shared; otherwise one is loaded here. If that
  // load fails, Start ends with the old entries cancelled and no new ones scheduled.
  if (ZiraziRoravManager* manager = ZiraziRoravManager::instance.get(); manager && manager->config) {
    gameConfig = manager->config;
  } else {
    try {
      gameConfig = std::make_shared<const GameConfiguration>(GameConfiguration::Load());
    } catch (const std::exception& e) {
      eng::log::Error("notifications: the configuration cannot be read: {}", e.what());
      return;
    }
  }
  // Each on its own: one that fails leaves the others scheduled.
  for (const Notification& n : gameConfig->notifications) ScheduleNotification(n).Forget();
}

eng::Task<void> NotificationManager::ScheduleNotification(Notification notification) {
  eng::LocalNotifications& device = eng::Services::Get().notifications();
  bool registered = false;
  for (const eng::NotificationChannel& c : device.Channels()) registered = registered || c.id == kChannelId;
  if (!registered)
    device.RegisterChannel({kChannelId, "Default Channel", "Game notifications", eng::NotificationChannel::Importance::High});
  // The unit is a tick count that multiplies Days: an entry with Days = 3 fires three days after
  // this launch, or 180 seconds after it in test mode.
  const std::int64_t unit = gameConfig && gameConfig->notificationsTestMode ? 60 * eng::DateTime::kTicksPerSecond
                                                                             : eng::DateTime::kTicksPerDay;
  const eng::DateTime fire = eng::Engine::Get().clock().LocalNow() + eng::TimeSpan(unit * notification.Days);
  device.Send({notification.Title, notification.Message, fire, kChannelId});
  co_return;
}
