#pragma once
// The daily bonus: one reward a day along a cycle of seven days (`dailyBonus`). The level map
// decides when it is due and opens DailyBonusPopup ("Popups/DailyBonusPopup") for the day to
// award; DailyBonusService holds the stored day and the tests of whether a bonus is due.

#include <optional>
#include <vector>

#include "board/model/Enums.h"
#include "engine/core/DateTime.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Popup.h"

class DailyBonusService {
 public:
  static constexpr const char* dateLastPlayedKey = "date_last_played";
  static constexpr const char* dailyBonusDayKey = "daily_bonus_day";

  static bool HasDailyBonusKey();
  // From the stored day's midnight to now; nothing when no (readable) day is stored.
  static std::optional<eng::TimeSpan> GetTimeFromLastDailyBonus();
  static void ClearKeys();
  static int GetDailyBonusDay();
  // Stores today as the day of the last award.
  static void UpdateLastDailyBonusDate();
  static void SetNextDailyBonusDay();
  // Due when nothing is stored, or more than 24 hours after the stored day's midnight.
  static bool IsAvailable();
  // The same, but not before the first daily bonus ever.
  static bool IsAvailableAndShownFirstTimeAlready();
};

// One day of the cycle: the reward's picture and amount, lit up for the days up to the current.
class DailyBonusWidget : public eng::Component {
 public:
  eng::Ref<eng::Image> itemImage;
  eng::Ref<eng::Image> bgImage;
  eng::SpritePtr activeBgSprite;
  eng::SpritePtr inactiveBgSprite;
  eng::Ref<eng::Image> tickImage;
  eng::Ref<eng::Text> amountText;

  void SetInfo(DailyBonusType type, int amount, bool active);
};

class DailyBonusPopup : public Popup {
 public:
  std::vector<eng::Ref<DailyBonusWidget>> items;
  DailyBonusType currentType = DailyBonusType::Coins1;
  int currentAmount = 0;
  bool rewardTaken = false;

  // Shows the seven days with `day` (0 to 6) the one to award.
  void SetInfo(int day);
  // The collect button: the first press grants the day's reward; later presses do nothing.
  void OnButtonPressed();
  eng::Task<void> DailyBonusReward();

 private:
  int day_ = 0;
};

// Registers "Popups/DailyBonusPopup".
void RegisterDailyBonusPopup();
