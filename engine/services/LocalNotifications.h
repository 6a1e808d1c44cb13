#pragma once
// The device's local notifications: channels, and notifications scheduled to fire at a local time
// while the game is closed.
//
// StoredNotifications, the desktop's: it keeps the channels and the schedule in the stored
// settings (one JSON text under kKey), so the schedule can be read and outlives the run, and shows
// nothing while the game is closed: a desktop has no place to show them from.

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace eng {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  enum class Importance { Low, Default, High } importance = Importance::Default;
  bool operator==(const NotificationChannel&) const = default;
};

struct ScheduledNotification {
  std::string title;
  std::string text;
  DateTime fireTime;  // local
  std::string channelId;
  bool operator==(const ScheduledNotification&) const = default;
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  // Cancels every notification the app has scheduled (the channels stay).
  virtual void CancelAll() = 0;
  virtual std::vector<NotificationChannel> Channels() = 0;
  // Registers a channel, or updates the one of that id.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Schedules a notification; throws std::invalid_argument when its channel is not registered.
  virtual void Send(const ScheduledNotification& notification) = 0;
  // The notifications still to fire, in the order they were scheduled.
  virtual std::vector<ScheduledNotification> Pending() = 0;
};

class StoredNotifications final : public LocalNotifications {
 public:
  static constexpr const char* kKey = "local_notifications";

  void CancelAll() override;
  std::vector<NotificationChannel> Channels() override;
  void RegisterChannel(const NotificationChannel& channel) override;
  void Send(const ScheduledNotification& notification) override;
  std::vector<ScheduledNotification> Pending() override;

 private:
  struct State {
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> pending;
  };
  // A stored text that cannot be read counts as nothing scheduled (and is logged).
  State Load();
  void Store(const State& state);
};

}  // namespace eng
