/*
 * Decides from the stored award day whether a daily bonus is due, shows the cycle in a popup and
 * pays out the chosen day. The service functions work directly on the stored keys and keep no
 * state. SetInfo must run before the collect button is used, because it fixes the day, type and
 * amount that the reward task reads. That task hands the reward popup a callback which writes the
 * award date and the next day.
 */
#include "game/DailyBonus.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Art.h"
#include "framework/BaseScene.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "game/EconomyUi.h"
#include "game/Rewards.h"
#include "game/Screens.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

namespace {

eng::DateTime Now() { return eng::Engine::Get().clock().LocalNow(); }

// The comparison is strict: with an award stored as Monday's midnight, Tuesday 00:00 exactly is
// still too early and any later moment is due.
bool MoreThanADaySince(eng::TimeSpan span) { return eng::TotalHours(span) > 24; }

}  // namespace

// ---------------------------------------------------------------- the stored day

bool DailyBonusService::HasDailyBonusKey() { return StoredKeys::DateLastPlayed.Has(); }

std::optional<eng::TimeSpan> DailyBonusService::GetTimeFromLastDailyBonus() {
  std::optional<eng::DateTime> day = StoredKeys::DateLastPlayed.Get();
  if (!day) return std::nullopt;
  return Now() - *day;
}

void DailyBonusService::ClearKeys() {
  StoredKeys::DateLastPlayed.Delete();
  StoredKeys::DailyBonusDay.Delete();
}

int DailyBonusService::GetDailyBonusDay() { return StoredKeys::DailyBonusDay.Get(); }

void DailyBonusService::UpdateLastDailyBonusDate() { StoredKeys::DateLastPlayed.Set(Now()); }

// Day 6 wraps to 0, so the stored day stays within the seven-day cycle.
void DailyBonusService::SetNextDailyBonusDay() { StoredKeys::DailyBonusDay.Set((GetDailyBonusDay() + 1) % 7); }

bool DailyBonusService::IsAvailable() {
  // An unreadable stored day counts as none: the bonus is due.
  std::optional<eng::TimeSpan> since = GetTimeFromLastDailyBonus();
  return !since || MoreThanADaySince(*since);
}

bool DailyBonusService::IsAvailableAndShownFirstTimeAlready() {
  // This test separates a missing key from an unreadable one: a missing key answers false here,
  // while an unreadable day still counts as due below.
  if (!HasDailyBonusKey()) return false;
  std::optional<eng::TimeSpan> since = GetTimeFromLastDailyBonus();
  return !since || MoreThanADaySince(*since);
}

// ---------------------------------------------------------------- the popup

void DailyBonusWidget::SetInfo(DailyBonusType type, int amount, bool active) {
  if (itemImage) itemImage->SetSprite(economy_ui::RewardSprite(type));
  if (amountText) amountText->SetText("x" + std::to_string(amount));
  if (bgImage) bgImage->SetSprite(active ? activeBgSprite : inactiveBgSprite);
  if (tickImage) tickImage->gameObject()->SetActive(active);
}

void DailyBonusPopup::SetInfo(int day) {
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  if (!config) return;
  const std::vector<DailyBonusItem>& days = config->dailyBonus;
  if (days.empty()) return;
  if (day < 0 || day >= static_cast<int>(days.size())) {
    eng::log::Error("daily bonus: day {} is outside the {} configured days; day 0 is shown", day, days.size());
    day = 0;
  }
  // The shorter of the two lists bounds the loop. For day 2, cells 0, 1 and 2 are lit and the rest
  // stay inactive.
  for (size_t i = 0; i < items.size() && i < days.size(); ++i)
    if (DailyBonusWidget* w = items[i].get()) w->SetInfo(days[i].type, days[i].amount, day >= static_cast<int>(i));
  // Kept after the range check, so the grant advances from the day shown: a stored 9 with seven
  // configured days shows day 0, and the next becomes 1.
  day_ = day;
  currentType = days[static_cast<size_t>(day)].type;
  currentAmount = days[static_cast<size_t>(day)].amount;
}

void DailyBonusPopup::OnButtonPressed() {
  if (rewardTaken) return;
  // Set before the task starts, so a second press during the reward popup cannot grant again.
  rewardTaken = true;
  DailyBonusReward().Forget();
}

eng::Task<void> DailyBonusPopup::DailyBonusReward() {
  // The popup may be destroyed while the task is suspended; this reference is tested before Close
  // at the end.
  eng::Ref<DailyBonusPopup> self(this);
  BaseScene* scene = screens::FirstActiveScene();
  if (!scene) {
    Close();
    co_return;
  }
  // The cycle moves on with the grant: the award day and the next day to award are written with
  // the reward, so a game stopped meanwhile neither loses nor repeats it.
  const int day = day_;
  // Captures the day by value, so it does not depend on the popup still existing when it runs.
  auto mark = [day] {
    DailyBonusService::UpdateLastDailyBonusDate();
    StoredKeys::DailyBonusDay.Set((day + 1) % 7);
    eng::log::Info("daily bonus: day {} granted", day);
  };
  std::vector<RewardPopupItem> items(1, RewardPopupItem(currentType, currentAmount));
  co_await ShowRewardPopup(scene, std::move(items), mark);
  if (self) Close();
}

void RegisterDailyBonusPopup() {
  using namespace economy_ui;
  eng::Engine::Get().templates().Register("Popups/DailyBonusPopup", [](eng::GameObject* parent) {
    const eng::Vec2 size{960, 1200};
    auto* p = PopupFrame<DailyBonusPopup>(parent, "DailyBonusPopup", size, TranslatedText::GetDailyBonusTitleText());
    eng::GameObject* root = p->gameObject();
    // Days 1 to 4 on the first row, 5 to 7 on the second.
    for (int i = 0; i < 7; ++i) {
      const int row = i < 4 ? 0 : 1;
      const int inRow = row == 0 ? 4 : 3;
      const int col = row == 0 ? i : i - 4;
      // Centres each row: four cells run from x -307.5 to 307.5 at y 230, three from -205 to 205
      // at y -100.
      const eng::Vec2 at{(col - (inRow - 1) / 2.f) * 205, 230 - row * 330.f};
      eng::GameObject* cell = ui::Element("Day" + std::to_string(i + 1), root, {190, 300}, at);
      auto* w = cell->AddComponent<DailyBonusWidget>();
      w->activeBgSprite = eng::Sprites::Get(kDayCellActiveSprite);
      w->inactiveBgSprite = eng::Sprites::Get(kDayCellSprite);
      w->bgImage = ui::Image("Background", cell, kDayCellSprite, {190, 300});
      ui::Text("DayText", cell, TranslatedText::GetDayText() + " " + std::to_string(i + 1), 36, {180, 50}, {0, 115},
               kBody, true);
      w->itemImage = ui::Image("Item", cell, kCoinSprite, {120, 120}, {0, 15});
      w->amountText = ui::Text("Amount", cell, "", 44, {180, 60}, {0, -90}, kBody, true);
      w->tickImage = ui::Image("Tick", cell, kTickSprite, {60, 60}, {50, -30});
      // The order of insertion matters: SetInfo matches cells to configured days by index.
      p->items.emplace_back(w);
    }
    ui::Button("CollectButton", root, TranslatedText::GetCollectText(), {500, 150}, {0, -440},
               Call<DailyBonusPopup>(p, &DailyBonusPopup::OnButtonPressed), "UI/Button", kGreen);
    return root;
  });
}
