/*
 * Fills one reward slot of a season-pass step, keeps its marks in step with the saved claims, and
 * pays the reward out when the slot is tapped. SetInfo copies the step's rewards and works out the
 * state from the pass manager, then subscribes to the track's claim list so that a later claim
 * refreshes the marks. ButtonPressed leads either to a tooltip or to ReceiveReward, which hands
 * the rewards to the popup together with a callback that records the claim. SetInfo has to run
 * first, since an icon without rewards set refuses to pay.
 */
#include "events/SeasonPassRewardIcon.h"

#include "engine/core/Log.h"
#include "engine/render/Art.h"
#include "events/SeasonPassManager.h"
#include "framework/BaseScene.h"
#include "game/EconomyUi.h"
#include "game/LumoraAnalytics.h"
#include "game/Rewards.h"
#include "game/Screens.h"
#include "game/StoredKeys.h"

namespace {

SeasonPassManager* Pass() { return SeasonPassManager::Instance.get(); }

bool IsCoins(DailyBonusType t) {
  switch (t) {
    case DailyBonusType::Coins1:
    case DailyBonusType::Coins2:
    case DailyBonusType::Coins3:
    case DailyBonusType::Coins4:
    case DailyBonusType::Coins5:
    case DailyBonusType::Coins6:
    case DailyBonusType::CoinBox: return true;
    default: return false;
  }
}

// The claim of one step and track, written in the save that grants it.
void RecordClaim(int step, bool free) {
  // Adding to the list notifies the subscription made in SetInfo, so icons on this track refresh
  // from here. Without a manager nothing is recorded.
  SeasonPassManager* pass = Pass();
  if (!pass) return;
  ReactiveIntList& list = free ? pass->ReceivedFreeRewards : pass->ReceivedPassRewards;
  if (!list.Contains(step)) list.Add(step);
  eng::log::Info("season pass: step {} {} reward claimed", step, free ? "free" : "premium");
  if (free) {
    pass->SetReceivedFreeRewards(list.Values());
    LumoraAnalytics::PassStepClaimed(step, pass->SeasonNumber.Value(), pass->IsPassActivated.Value());
  } else {
    pass->SetReceivedPassRewards(list.Values());
  }
}

}  // namespace

void SeasonPassRewardIcon::SetInfo(const SeasonPassStepConfiguration& step, int index, bool free) {
  SeasonPassManager* pass = Pass();
  _free = free;
  _rewards = free ? step.Rewards : step.PassRewards;
  _hasRewards = true;
  // Locked and available are worked out only in SetInfo, so after the pass is bought or another
  // step is cleared the icon must be filled again. With 5 cleared steps, index 5 is available and
  // index 6 is not.
  _isLocked = !free && !(pass && pass->IsPassActivated.Value());
  _index = index;
  _isReceived = pass && (free ? pass->IsRewardFreeReceived(index) : pass->IsRewardPassReceived(index));
  _isAvailable = !_isLocked && pass && pass->ClearedLevels.Value() >= index;

  const std::string& custom = free ? step.FreeCustomIcon : step.PassCustomIcon;
  std::string amount;
  eng::SpritePtr picture;
  if (!custom.empty()) {
    picture = eng::Sprites::Load(custom);
    if (!picture) eng::log::Warn("season pass: step {} has no picture at \"{}\"; it shows the chest", index, custom);
  }
  // A loaded custom picture wins and shows no amount. Otherwise two or more rewards, or a single
  // one whose custom picture failed to load, show the chest. A lone reward shows its own sprite,
  // with "100" for coins and "x3" for boosters.
  if (picture) {
    if (icon) icon->SetSprite(picture);
  } else if (_rewards.size() >= 2 || (!custom.empty() && !_rewards.empty())) {
    if (icon) icon->SetSprite(chestIcon);
  } else if (!_rewards.empty()) {
    const RewardItem& r = _rewards.front();
    if (icon) icon->SetSprite(GetRewardSprite(r.type));
    if (!_isReceived) amount = IsCoins(r.type) ? std::to_string(r.amount) : "x" + std::to_string(r.amount);
  }
  if (countLabel) countLabel->SetText(amount);
  if (lockIcon) lockIcon->SetActive(_isLocked);
  RefreshMarks();
  if (rewardTooltip) {
    eng::Ref<SeasonPassRewardIcon> self(this);
    rewardTooltip->SetInfo(_rewards, [self](DailyBonusType t) { return self ? self->GetRewardSprite(t) : std::string(); });
  }
  if (!pass) return;
  eng::Ref<SeasonPassRewardIcon> self(this);
  ReactiveIntList& list = free ? pass->ReceivedFreeRewards : pass->ReceivedPassRewards;
  // The handler asks the manager again instead of using the added number, because the list reports
  // claims of other steps on the track too.
  received_ = list.SubscribeAdded([self](const int&) {
    SeasonPassManager* p = Pass();
    if (!self || !p) return;
    self->_isReceived = self->_free ? p->IsRewardFreeReceived(self->_index) : p->IsRewardPassReceived(self->_index);
    self->RefreshMarks();
  });
}

void SeasonPassRewardIcon::RefreshMarks() {
  if (receivedRewardIcon) receivedRewardIcon->SetActive(_isReceived);
  if (claimButton) claimButton->SetActive(!_isReceived && !_isLocked && _isAvailable);
}

std::string SeasonPassRewardIcon::GetRewardSprite(DailyBonusType type) const {
  switch (type) {
    case DailyBonusType::Coins1:
    case DailyBonusType::Coins2:
    case DailyBonusType::Coins3:
    case DailyBonusType::Coins4:
    case DailyBonusType::Coins5:
    case DailyBonusType::Coins6: return coinsIcon;
    case DailyBonusType::Lollipop: return lollipopIcon;
    case DailyBonusType::Bomb: return bombIcon;
    case DailyBonusType::ColorBomb:
    case DailyBonusType::ColorBombBonus: return colorBombIcon;
    case DailyBonusType::Cross: return crossIcon;
    case DailyBonusType::LineBonus: return lineBonusIcon;
    case DailyBonusType::BombBonus: return bombBonusIcon;
    default: break;
  }
  // Any other kind keeps the picture shown now.
  return icon && icon->sprite() ? icon->sprite()->name() : coinsIcon;
}

void SeasonPassRewardIcon::ButtonPressed() {
  // This test comes first, so a chest that is locked shows its contents and not the reason for the
  // lock.
  if (IsChest() && !_isAvailable) {
    if (rewardTooltip) rewardTooltip->ShowTooltip(3000).Forget();
  } else if (_isAvailable) {
    ReceiveReward().Forget();
  } else if (TooltipBase* tip = (_free ? freeLockedTooltip : passLockedTooltip).get()) {
    tip->ShowTooltip(3000).Forget();
  }
}

eng::Task<void> SeasonPassRewardIcon::ReceiveReward() {
  if (_isLocked || _isReceived || !_isAvailable || !_hasRewards) co_return;
  eng::Ref<BaseScene> scene(screens::FirstActiveScene());
  if (!scene) co_return;
  // Set before the first suspension: a second tap while the popup is loading stops at the guard
  // above and cannot start another payout.
  _isReceived = true;
  if (receivedRewardIcon) receivedRewardIcon->SetActive(true);
  if (claimButton) claimButton->SetActive(false);

  const int step = _index;
  const bool free = _free;
  const bool chest = _rewards.size() >= 2;
  std::vector<RewardPopupItem> items = ToRewardPopupItems(_rewards);
  const eng::SpritePtr opened = chest ? eng::Sprites::Get(openedChestIcon) : nullptr;
  // The claim is written in the save that grants it: a process stopped while the popup shows
  // neither pays the step again nor loses it.
  auto mark = [step, free] { RecordClaim(step, free); };
  IRewardPopup* popup = nullptr;
  try {
    popup = co_await scene->OpenPopupAsync<IRewardPopup>("Popups/RewardPopup", false);
  } catch (const std::exception& e) {
    eng::log::Error("season pass: the reward popup cannot open ({})", e.what());
  }
  // With no popup to do the granting, the rewards are paid at once with the same claim callback,
  // so the player loses only the presentation.
  if (!popup) {
    GrantRewards(items, mark);
    co_return;
  }
  eng::Ref<Popup> dialog(dynamic_cast<Popup*>(popup));
  popup->SetRewards(std::move(items), mark);
  popup->ShowAllElements(chest, opened.get()).Forget();
  // Waiting here also keeps the coroutine's locals alive, among them the opened-chest sprite that
  // was passed on as a raw pointer.
  if (dialog) co_await dialog->ExecuteDialog();
}
