#pragma once
// The small records of the configuration resource: rewards, shop and offer items, notifications,
// level chests, event steps and per-screen overrides. JSON keys are the field names; each record
// starts with nothing set (zeros, empty texts and lists) and the resource fills it.

#include <string>
#include <vector>

#include "board/model/Enums.h"
#include "framework/ResolutionOverride.h"

// One reward: what is given and how many (coins for the Coins kinds).
struct RewardItem {
  DailyBonusType type = DailyBonusType::Coins1;
  int amount = 0;

  template <class V>
  void Visit(V& v) {
    v("type", type);
    v("amount", amount);
  }
  bool operator==(const RewardItem&) const = default;
};

// One day of the seven-day daily bonus.
struct DailyBonusItem {
  DailyBonusType type = DailyBonusType::Coins1;
  int amount = 0;

  template <class V>
  void Visit(V& v) {
    v("type", type);
    v("amount", amount);
  }
  bool operator==(const DailyBonusItem&) const = default;
};

// One coin pack of the coin shop.
struct IapItem {
  int numCoins = 0;
  int discount = 0;  // percent shown on the pack, 0 for none
  bool mostPopular = false;
  bool bestValue = false;
  CoinIcon coinIcon = CoinIcon::VerySmall;

  template <class V>
  void Visit(V& v) {
    v("numCoins", numCoins);
    v("discount", discount);
    v("mostPopular", mostPopular);
    v("bestValue", bestValue);
    v("coinIcon", coinIcon);
  }
};

// One offer or bundle, looked up by name ("InitOffer", "AdvancedOffer", ... or a shop bundle).
struct OfferItem {
  int numCoins = 0;
  int numLollipop = 0;
  int numBomb = 0;
  int numColorBomb = 0;
  int numCross = 0;
  int numBombBonus = 0;
  int numLineBonus = 0;
  int startLevel = 0;  // offered only once the stored next level is past it
  std::string name;

  template <class V>
  void Visit(V& v) {
    v("numCoins", numCoins);
    v("numLollipop", numLollipop);
    v("numBomb", numBomb);
    v("numColorBomb", numColorBomb);
    v("numCross", numCross);
    v("numBombBonus", numBombBonus);
    v("numLineBonus", numLineBonus);
    v("startLevel", startLevel);
    v("name", name);
  }
};

// One item of the sales chain; an empty StoreId marks a free item.
struct SalesItem {
  std::vector<RewardItem> Rewards;
  std::string StoreId;
  int Index = 0;

  template <class V>
  void Visit(V& v) {
    v("Rewards", Rewards);
    v("StoreId", StoreId);
    v("Index", Index);
  }
};

// One effect row of the coin shop; "disableAd" is the only effect the game knows.
struct SpecialIAPItem {
  std::string effect;

  template <class V>
  void Visit(V& v) {
    v("effect", effect);
  }
};

// One local notification, scheduled Days days from launch (minutes in the test mode).
struct Notification {
  int Days = 0;
  std::string Message;
  std::string Title;

  template <class V>
  void Visit(V& v) {
    v("Days", Days);
    v("Message", Message);
    v("Title", Title);
  }
};

// The chest of a level on the map, granted on the level's first win.
struct LevelReward {
  int level = 0;
  RewardItem reward;

  template <class V>
  void Visit(V& v) {
    v("level", level);
    v("reward", reward);
  }
};

// One win-streak step: the pieces placed on the board at level start while the step is current.
struct WinStreakItem {
  std::vector<RewardItem> Rewards;
  int Index = 0;

  template <class V>
  void Visit(V& v) {
    v("Rewards", Rewards);
    v("Index", Index);
  }
};

// One season-pass step: the stars it needs after the previous step, and its two tracks.
struct SeasonPassStepConfiguration {
  int Stars = 0;
  std::vector<RewardItem> Rewards;      // free track
  std::vector<RewardItem> PassRewards;  // premium track
  std::string PassCustomIcon;
  std::string FreeCustomIcon;

  template <class V>
  void Visit(V& v) {
    v("Stars", Stars);
    v("Rewards", Rewards);
    v("PassRewards", PassRewards);
    v("PassCustomIcon", PassCustomIcon);
    v("FreeCustomIcon", FreeCustomIcon);
  }
};

// One bonus-rush step: striped gems needed to fill it and what it hands out.
struct BonusRushStepConfiguration {
  int RequiredAmount = 0;
  std::vector<RewardItem> Rewards;

  template <class V>
  void Visit(V& v) {
    v("RequiredAmount", RequiredAmount);
    v("Rewards", Rewards);
  }
};

