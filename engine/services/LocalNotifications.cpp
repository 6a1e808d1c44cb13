/*
 * Keeps channels and scheduled notifications as one JSON text in the settings. No state is held
 * between calls: the methods that change something load the whole record, edit the copy and store
 * it back, while Channels and Pending just load. Load and Store must therefore agree on field
 * names and on the text form of importance and fire time.
 */
#include "engine/services/LocalNotifications.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

namespace eng {

namespace {

using Json = nlohmann::json;

const char* ImportanceName(NotificationChannel::Importance i) {
  switch (i) {
    case NotificationChannel::Importance::Low: return "low";
    case NotificationChannel::Importance::High: return "high";
    case NotificationChannel::Importance::Default: break;
  }
  return "default";
}

// Inverse of ImportanceName. An unknown name becomes Default instead of failing, so it does not
// cost the rest of the record.
NotificationChannel::Importance ImportanceOf(const std::string& name) {
  if (name == "low") return NotificationChannel::Importance::Low;
  if (name == "high") return NotificationChannel::Importance::High;
  return NotificationChannel::Importance::Default;
}

}  // namespace

// Yields an empty state when the key was never written. The at() lookups throw on a missing field,
// so one incomplete entry makes the whole record count as empty.
StoredNotifications::State StoredNotifications::Load() {
  State state;
  Settings& prefs = Prefs();
  if (!prefs.HasKey(kKey)) return state;
  try {
    const Json j = Json::parse(prefs.GetString(kKey));
    for (const Json& c : j.at("channels"))
      state.channels.push_back({c.at("id").get<std::string>(), c.at("name").get<std::string>(),
                                c.at("description").get<std::string>(), ImportanceOf(c.at("importance").get<std::string>())});
    for (const Json& n : j.at("pending")) {
      const std::optional<DateTime> fire = ParseTicksText(n.at("fire").get<std::string>());
      // Thrown only to reach the catch below, which treats a bad fire time like malformed JSON.
      if (!fire) throw std::runtime_error("a fire time that is not a tick count");
      state.pending.push_back({n.at("title").get<std::string>(), n.at("text").get<std::string>(), *fire,
                               n.at("channel").get<std::string>()});
    }
  } catch (const std::exception& e) {
    log::Error("notifications: the stored schedule cannot be read ({}); it counts as empty", e.what());
    // Returns a fresh state, not the local one, which may already hold the entries read before the
    // failure.
    return {};
  }
  return state;
}

void StoredNotifications::Store(const State& state) {
  // Both arrays are created even when nothing fills them, because Load requires both keys: after
  // CancelAll the text still has "pending" as [].
  Json j = {{"channels", Json::array()}, {"pending", Json::array()}};
  for (const NotificationChannel& c : state.channels)
    j["channels"].push_back(
        {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", ImportanceName(c.importance)}});
  for (const ScheduledNotification& n : state.pending)
    j["pending"].push_back({{"title", n.title}, {"text", n.text}, {"fire", ToTicksText(n.fireTime)}, {"channel", n.channelId}});
  // dump() throws on text that is not valid UTF-8; that happens before SetString, so the previous
  // record stays.
  Prefs().SetString(kKey, j.dump());
  Prefs().Save();
}

void StoredNotifications::CancelAll() {
  State state = Load();
  state.pending.clear();
  Store(state);
}

std::vector<NotificationChannel> StoredNotifications::Channels() { return Load().channels; }

void StoredNotifications::RegisterChannel(const NotificationChannel& channel) {
  State state = Load();
  // Replacing in place keeps the channel's position and keeps ids unique: registering one id twice
  // leaves a single entry with the later values.
  for (NotificationChannel& c : state.channels)
    if (c.id == channel.id) {
      c = channel;
      Store(state);
      return;
    }
  state.channels.push_back(channel);
  Store(state);
}

void StoredNotifications::Send(const ScheduledNotification& notification) {
  State state = Load();
  bool known = false;
  for (const NotificationChannel& c : state.channels) known = known || c.id == notification.channelId;
  // Thrown before anything is stored, so a refused notification leaves the schedule unchanged.
  // Equal notifications are not merged; sending one twice adds two entries.
  if (!known) throw std::invalid_argument("no notification channel '" + notification.channelId + "'");
  state.pending.push_back(notification);
  Store(state);
}

std::vector<ScheduledNotification> StoredNotifications::Pending() { return Load().pending; }

}  // namespace eng
