#pragma once
// Reminds the player to come back: at every launch the notifications of the previous launch are
// cancelled and every configured one (`notifications`) is scheduled again, `Days` days from now
// (minutes in `notificationsTestMode`), on the game's one channel. They fire only when the player
// has stayed away that long. On the desktop the schedule is kept and nothing is shown while the
// game is closed.

#include <memory>

#include "board/model/ConfigRecords.h"
#include "board/model/GameConfiguration.h"
#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

class NotificationManager : public eng::Component {
 public:
  static constexpr const char* kChannelId = "lumora_gems_notifications";

  std::shared_ptr<const GameConfiguration> gameConfig;

  eng::Task<void> ScheduleNotification(Notification notification);

 protected:
  void Start() override;
};
