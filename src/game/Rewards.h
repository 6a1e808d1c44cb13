#pragma once
// What the reward display shows and grants: one line per item (a kind and an amount), the grant of
// a list, and the popup that shows it ("Popups/RewardPopup"). Every screen that grants (daily
// bonus, rewarded videos, offers, money box, events) hands its list to that popup, which grants it
// at once; the reveal that follows is display only.

#include <functional>
#include <string>
#include <vector>

#include "board/model/ConfigRecords.h"
#include "board/model/Enums.h"
#include "engine/tasks/Task.h"

class BaseScene;
namespace eng {
class Sprite;
}

enum class RewardPopupItemType { Coins = 0, Lollipop = 1, Bomb = 2, ColorBomb = 3, AdsFree = 4, LineBonus = 5,
                                 BombBonus = 6, ColorBombBonus = 7, Cross = 8 };

struct RewardPopupItem {
  RewardPopupItemType type = RewardPopupItemType::Coins;
  int amount = 0;

  RewardPopupItem() = default;
  RewardPopupItem(RewardPopupItemType t, int a) : type(t), amount(a) {}
  // Coins1 to Coins6 and every kind without an item of its own (lives, the switch, offers,
  // bundles, the pass, sales) are coins.
  RewardPopupItem(DailyBonusType t, int a);
  bool operator==(const RewardPopupItem&) const = default;
};

// One item per reward, in list order.
std::vector<RewardPopupItem> ToRewardPopupItems(const std::vector<RewardItem>& rewards);

// Grants the items in order (coins through the coins service; lollipops, bombs and crosses onto
// the stored booster counts; bonuses and colour bombs through the game manager's bonus counts;
// ads-free nothing), then runs `mark`, the caller's record of the grant (the day advanced, the
// flag set, the count raised), and saves once: a process stopped at any moment keeps the grant
// and the mark together or neither. Without a game manager nothing is granted or marked (logged).
void GrantRewards(const std::vector<RewardPopupItem>& items, const std::function<void()>& mark = {});

// The reward display on "Popups/RewardPopup".
class IRewardPopup {
 public:
  virtual ~IRewardPopup() = default;
  // Fills the popup and grants the list with the caller's mark (GrantRewards).
  virtual void SetRewards(std::vector<RewardPopupItem> items, std::function<void()> mark = {}) = 0;
  // The reveal; `chestSprite` may be null.
  virtual eng::Task<void> ShowAllElements(bool withChest = false, const eng::Sprite* chestSprite = nullptr) = 0;
  virtual void SetSpecialTitle(const std::string& titleText) = 0;
};

// Opens the reward popup on `scene`, hands it the list and the mark, starts its reveal (a chest's,
// `withChest`) and completes when the player has closed it. When the popup cannot be shown (no
// scene, no template) the list is granted all the same, so nothing that was earned or paid for is
// lost.
eng::Task<void> ShowRewardPopup(BaseScene* scene, std::vector<RewardPopupItem> items,
                                std::function<void()> mark = {}, std::string title = {}, bool withChest = false);
