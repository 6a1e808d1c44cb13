// The reminders: each launch replaces the whole schedule, counted from that launch, on one channel
// registered once; the desktop keeps the schedule in the stored settings.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/services/LocalNotifications.h"
#include "game/NotificationManager.h"

namespace {

using test::GameFixture;

// The device as the launch uses it, counting the channel registrations.
struct CountingNotifications : eng::LocalNotifications {
  // The stored implementation does the work behind the counter, so the tests see what the desktop
  // really keeps.
  eng::StoredNotifications device;
  int registrations = 0;
  void CancelAll() override { device.CancelAll(); }
  std::vector<eng::NotificationChannel> Channels() override { return device.Channels(); }
  void RegisterChannel(const eng::NotificationChannel& c) override {
    ++registrations;
    device.RegisterChannel(c);
  }
  void Send(const eng::ScheduledNotification& n) override { device.Send(n); }
  std::vector<eng::ScheduledNotification> Pending() override { return device.Pending(); }
};

// The constructor starts no game; each test does that through Launch, once the counting service is
// in place.
class Reminders : public GameFixture {
 protected:
  Reminders() {
    auto counting = std::make_unique<CountingNotifications>();
    // Kept as a plain pointer because the services own the object after the move.
    device = counting.get();
    eng::Services::Get().SetNotifications(std::move(counting));
  }
  // A launch with these entries in the configuration.
  void Launch(std::vector<Notification> entries, bool testMode = false) {
    // A second launch in one test first removes the previous manager; the frame lets the
    // destruction take effect before a new one starts.
    if (manager) eng::GameObject::Destroy(manager->gameObject());
    engine.Frame();
    StartGame();
    // The entries go in after the start but before the next frames, in which the schedule is made
    // from them.
    EditConfig([&](GameConfiguration& g) {
      g.notifications = entries;
      g.notificationsTestMode = testMode;
    });
    engine.RunFrames(3);
  }
  static Notification Entry(int days, std::string title) { return Notification{days, "Come back!", std::move(title)}; }
  CountingNotifications* device = nullptr;
};

TEST_F(Reminders, EachLaunchReplacesTheScheduleCountedFromItsOwnStart) {
  Launch({Entry(1, "tomorrow"), Entry(3, "in three days")});
  const eng::DateTime first = Now();
  ASSERT_EQ(device->Pending().size(), 2u);
  EXPECT_EQ(device->Pending()[1].fireTime, first + eng::TimeSpan(3 * eng::DateTime::kTicksPerDay));
  // A day later the three-day entry of the first launch would still be due; finding one entry
  // afterwards shows that the old schedule was dropped, not added to.
  AdvanceHours(24);
  Launch({Entry(1, "tomorrow")});
  const std::vector<eng::ScheduledNotification> pending = device->Pending();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].title, "tomorrow");
  EXPECT_EQ(pending[0].text, "Come back!");
  EXPECT_EQ(pending[0].channelId, NotificationManager::kChannelId);
  // One day from the second launch, which is two days from the first.
  EXPECT_EQ(pending[0].fireTime, Now() + eng::TimeSpan(eng::DateTime::kTicksPerDay));
  // The channel was registered by the first launch only.
  EXPECT_EQ(device->registrations, 1);
  const std::vector<eng::NotificationChannel> channels = device->Channels();
  ASSERT_EQ(channels.size(), 1u);
  EXPECT_EQ(channels[0], (eng::NotificationChannel{NotificationManager::kChannelId, "Default Channel", "Game notifications",
                                                   eng::NotificationChannel::Importance::High}));
  // An empty list leaves nothing scheduled.
  Launch({});
  EXPECT_TRUE(device->Pending().empty());
}

TEST_F(Reminders, InTestModeTheDelaysAreMinutes) {
  Launch({Entry(2, "soon")}, true);
  ASSERT_EQ(device->Pending().size(), 1u);
  // An entry of 2 fires after 120 seconds instead of two days.
  EXPECT_EQ(device->Pending()[0].fireTime, Now() + eng::TimeSpan(2 * 60 * eng::DateTime::kTicksPerSecond));
}

TEST_F(Reminders, TheDesktopKeepsTheScheduleInTheStoredSettingsAndReadsABrokenOneAsEmpty) {
  Launch({Entry(7, "a week")});
  ASSERT_TRUE(eng::Prefs().HasKey(eng::StoredNotifications::kKey));
  // Another run reads what this one stored.
  eng::StoredNotifications later;
  // A fresh object finds the entry, so the schedule lives in the settings and not in the object.
  ASSERT_EQ(later.Pending().size(), 1u);
  EXPECT_EQ(later.Pending()[0].title, "a week");
  EXPECT_THROW(later.Send({"x", "y", Now(), "no_such_channel"}), std::invalid_argument);
  eng::Prefs().SetString(eng::StoredNotifications::kKey, "{\"channels\": [}");
  eng::log::LogCapture log;
  // The same object listed an entry a moment ago, so it reads the settings again here; text it
  // cannot parse gives an empty list and a log line, not an exception.
  EXPECT_TRUE(later.Pending().empty());
  EXPECT_TRUE(log.Contains("the stored schedule cannot be read"));
}

}  // namespace
