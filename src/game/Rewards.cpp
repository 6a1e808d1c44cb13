/*
 * Turns configured rewards into popup items, adds them to the player's counts and shows them in
 * the reward popup. ShowRewardPopup is the full path: it opens the popup, hands over the list to
 * be granted, then waits for the popup to close. If there is no popup to use, it calls
 * GrantRewards itself. The caller's mark travels with the list either way, so it runs with the
 * grant and does not wait for the player.
 */
#include "game/Rewards.h"

#include "engine/core/Log.h"
#include "framework/BaseScene.h"
#include "game/CoinsSystem.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

// `type` starts as Coins from its member initializer, and the default case leaves it so. A kind
// added to DailyBonusType without a case here is therefore granted as coins, with the same amount.
RewardPopupItem::RewardPopupItem(DailyBonusType t, int a) : amount(a) {
  switch (t) {
    case DailyBonusType::Lollipop: type = RewardPopupItemType::Lollipop; break;
    case DailyBonusType::Bomb: type = RewardPopupItemType::Bomb; break;
    case DailyBonusType::ColorBomb: type = RewardPopupItemType::ColorBomb; break;
    case DailyBonusType::Cross: type = RewardPopupItemType::Cross; break;
    case DailyBonusType::LineBonus: type = RewardPopupItemType::LineBonus; break;
    case DailyBonusType::BombBonus: type = RewardPopupItemType::BombBonus; break;
    case DailyBonusType::ColorBombBonus: type = RewardPopupItemType::ColorBombBonus; break;
    default: break;  // coins
  }
}

std::vector<RewardPopupItem> ToRewardPopupItems(const std::vector<RewardItem>& rewards) {
  std::vector<RewardPopupItem> items;
  items.reserve(rewards.size());
  for (const RewardItem& r : rewards) items.emplace_back(r.type, r.amount);
  return items;
}

namespace {

// Adds to what is stored instead of replacing it: 3 kept and 2 granted gives 5.
void AddBoosters(BoosterType type, int amount) { StoredKeys::SetBoosters(type, StoredKeys::Boosters(type) + amount); }

void AddBonuses(ZiraziRoravManager& manager, BonusType type, int amount) {
  manager.SetBonusCount(type, manager.GetBonusesCount(type) + amount);
}

}  // namespace

// Both services are checked before the first item, so a missing one leaves the whole list
// ungranted and `mark` not run, never half a list.
void GrantRewards(const std::vector<RewardPopupItem>& items, const std::function<void()>& mark) {
  ZiraziRoravManager* manager = ZiraziRoravManager::instance.get();
  CoinsSystem* coins = CoinsSystem::Get();
  if (!manager || !coins) {
    eng::log::Error("rewards: there is no game manager; {} item(s) are not granted", items.size());
    return;
  }
  // Lives until the function returns, so the booster counts and whatever `mark` stores are written
  // within the same scope.
  StoredKeys::SaveTogether together;
  for (const RewardPopupItem& item : items) {
    switch (item.type) {
      case RewardPopupItemType::Coins: coins->BuyCoins(item.amount); break;
      case RewardPopupItemType::Lollipop: AddBoosters(BoosterType::Lollipop, item.amount); break;
      case RewardPopupItemType::Bomb: AddBoosters(BoosterType::Bomb, item.amount); break;
      case RewardPopupItemType::Cross: AddBoosters(BoosterType::Cross, item.amount); break;
      case RewardPopupItemType::LineBonus: AddBonuses(*manager, BonusType::Line, item.amount); break;
      case RewardPopupItemType::BombBonus: AddBonuses(*manager, BonusType::Bomb, item.amount); break;
      // The colour-bomb item raises the pre-level bonus, never the booster.
      case RewardPopupItemType::ColorBomb:
      case RewardPopupItemType::ColorBombBonus: AddBonuses(*manager, BonusType::ColorBomb, item.amount); break;
      case RewardPopupItemType::AdsFree: break;  // whoever shows it applies the effect itself
    }
  }
  // Runs after the items and before Save, so the caller's record goes into the same save as the
  // grant.
  if (mark) mark();
  StoredKeys::Save();
}

eng::Task<void> ShowRewardPopup(BaseScene* scene, std::vector<RewardPopupItem> items, std::function<void()> mark,
                                std::string title, bool withChest) {
  // Opening the popup suspends this task, and the scene may be destroyed meanwhile; the Ref lets
  // the check below notice that, which the raw pointer could not.
  eng::Ref<BaseScene> where(scene);
  IRewardPopup* popup = nullptr;
  if (scene) {
    try {
      popup = co_await scene->OpenPopupAsync<IRewardPopup>("Popups/RewardPopup", false);
    } catch (const std::exception& e) {
      // The error ends here so that control still reaches the fallback grant below.
      eng::log::Error("rewards: the reward popup cannot open ({})", e.what());
    }
  } else {
    eng::log::Error("rewards: no scene is on screen to show the rewards");
  }
  if (!popup || !where) {
    // What was earned is kept even when it cannot be shown.
    GrantRewards(items, mark);
    co_return;
  }
  // IRewardPopup has no way to wait for closing, so the same object is also held as a Popup. If it
  // is not one, the task completes without waiting.
  eng::Ref<Popup> dialog(dynamic_cast<Popup*>(popup));
  // The grant happens in this call, before the reveal starts. Both arguments are moved from and
  // must not be used afterwards.
  popup->SetRewards(std::move(items), std::move(mark));
  if (!title.empty()) popup->SetSpecialTitle(title);
  // Not awaited: the reveal plays while the dialog below is already waiting for the player to
  // close it.
  popup->ShowAllElements(withChest, nullptr).Forget();
  if (dialog) co_await dialog->ExecuteDialog();
}
