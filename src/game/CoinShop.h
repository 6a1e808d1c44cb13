#pragma once
// The coin shop ("Popups/BuyCoinsPopup"): the balance and a list of rows built from the
// configuration: the season pass's row while a season runs without the pass, offer and bundle rows,
// coin packs and, in the full layout, the special items. It opens in the short layout; its "more"
// button rebuilds the list once in the full one. The level map's coins bar (BuyCoinsBar) shows the
// balance and opens the shop.
//
// Every row with a price buys through the store: a confirmed purchase grants (an offer or bundle
// through the game manager's offer grant, a pack as one coins item, a special item its effect) and
// the row of an obtained offer or special item goes; "unavailable" shows the notice; a cancelled
// purchase changes nothing. One purchase at a time: while one is pending the buttons do nothing.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/model/ConfigRecords.h"
#include "board/model/Enums.h"
#include "engine/core/Component.h"
#include "engine/reactive/Subscription.h"
#include "engine/services/Store.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "framework/Popup.h"

class BaseScene;
class BuyCoinsPopup;

namespace shop {

// The reward kind an offer or bundle name stands for ("InitOffer" the initial offer, "BasicBundle"
// the basic bundle, ...); nothing for any other name.
std::optional<DailyBonusType> OfferType(std::string_view offerName);
// The offer and bundle names of a layout (0 short, 1 full), by the offers available now.
std::vector<std::string> OfferNames(int layout);
// The packs of a layout: the configured packs ordered by their coins (a stable order), at the
// layout's positions; positions past the end of the list are left out.
std::vector<IapItem> CoinPacks(int layout, const std::vector<IapItem>& configured);

// Buys `productId` from the store and, once it is confirmed, runs `grant`; the answer.
eng::Task<eng::PurchaseResult> Buy(std::string productId, std::function<eng::Task<void>()> grant);
// The grant of an offer or bundle (the game manager's), and of a special item's effect.
eng::Task<void> GrantOffer(OfferItem offer, DailyBonusType type);
eng::Task<void> GrantSpecialEffect(std::string effect);
// The grant of a coin pack: one coins item in the reward popup on `scene`, reported as purchased.
eng::Task<void> GrantCoinPack(BaseScene* scene, IapItem pack);

}  // namespace shop

// One offer or bundle row.
class OfferRow : public eng::Component {
 public:
  eng::Ref<BuyCoinsPopup> buyCoinsPopup;
  eng::Ref<eng::Text> numCoinsText, numLollipopText, numBombText, numColorBombText, numCrossText, numBombBonusText,
      numLineBonusText, title, priceText;
  eng::Ref<eng::Image> offerBack;
  std::string initOfferBack, winterOfferBack, springOfferBack;
  std::string OfferName;

  void OnBuyButtonPressed();

 protected:
  void Start() override;
};

// One coin pack row.
class IapRow : public eng::Component {
 public:
  eng::Ref<BuyCoinsPopup> buyCoinsPopup;
  eng::Ref<eng::GameObject> mostPopular, bestValue, discount;
  eng::Ref<eng::Text> discountText, numCoinsText, priceText;
  eng::Ref<eng::Image> coinsImage;
  std::vector<std::string> coinIcons;  // by CoinIcon
  IapItem cachedItem;

  void Fill(const IapItem& item);
  void OnBuyButtonPressed();
};

// One special item row (an effect such as no more interstitials).
class SpecialIAPRow : public eng::Component {
 public:
  eng::Ref<BuyCoinsPopup> buyCoinsPopup;
  eng::Ref<eng::Text> descriptionText, priceText;
  std::optional<SpecialIAPItem> specialItem;

  std::string Effect() const { return specialItem ? specialItem->effect : std::string{}; }
  void Fill(const SpecialIAPItem& iapItem);
  void OnBuyButtonPressed();
};

// The rows' container under a viewport: rows are stacked from the top, the list is dragged up and
// down inside the viewport, and rows not wholly inside it are hidden.
class ShopList : public eng::Component, public eng::IBeginDragHandler, public eng::IDragHandler {
 public:
  eng::Ref<eng::GameObject> content;
  float spacing = 14;

  // Stacks the rows again (after rows were added or removed) and keeps the scroll in bounds.
  void Arrange();
  // Scrolls by `units` canvas units (positive: the list moves up, showing rows further down).
  void ScrollBy(float units);
  float scroll() const { return scroll_; }
  float contentHeight() const { return height_; }

  void OnBeginDrag(const eng::PointerEventData& e) override;
  void OnDrag(const eng::PointerEventData& e) override;

 protected:
  void Update() override;

 private:
  void Place();
  float scroll_ = 0;
  float height_ = 0;
  size_t rows_ = 0;
};

class BuyCoinsPopup : public Popup {
 public:
  // The pack positions of each layout in the packs ordered by coins.
  static const std::array<std::vector<int>, 2> coinsPacksForLayouts;

  eng::Ref<eng::GameObject> iapItemsParent;
  eng::Ref<ShopList> list;
  eng::Ref<eng::Text> numCoinsText;
  // Where "Purchases are not available in this version." shows.
  eng::Ref<eng::Text> noticeText;
  int layout = 0;

  void OnCloseButtonPressed();
  void OnBackgroundClick() override { OnCloseButtonPressed(); }
  void RemoveOfferItem(const OfferItem& offer);
  void RemoveSeasonPassItem();
  void RemoveSpecialEffectItem(std::string_view effect);
  // Rebuilds the list in the full layout (the "more" button).
  void ShowMore();

  // Runs a row's purchase: nothing while another is pending or the popup closes; the notice when
  // the store is unavailable.
  void Purchase(std::string productId, std::function<eng::Task<void>()> grant, std::function<void()> obtained = {});
  bool purchasePending() const { return pending_; }

 protected:
  void Start() override;

 private:
  void CreateLayout(int layout);
  void OnCoinsChanged(int numCoins);
  static eng::Task<void> RunPurchase(eng::Ref<BuyCoinsPopup> self, std::string productId,
                                     std::function<eng::Task<void>()> grant, std::function<void()> obtained);

  eng::Subscription coins_;
  bool pending_ = false;
  bool moreUsed_ = false;
};

// The level map's coins bar: the balance, and the shop on a press (then the rewarded-video popup
// while a video can still be watched today).
class BuyCoinsBar : public eng::Component {
 public:
  eng::Ref<BaseScene> levelScene;
  eng::Ref<eng::Text> numCoinsText;

  void OnBuyButtonPressed();
  eng::Task<void> BuyCoins();

 protected:
  void Start() override;

 private:
  eng::Subscription coins_;
  bool open_ = false;
};

// A coins bar under `parent` at `position` (a button with the coin and the balance) for `scene`.
BuyCoinsBar* BuildBuyCoinsBar(eng::GameObject* parent, BaseScene* scene, eng::Vec2 position);

// Registers "Popups/BuyCoinsPopup".
void RegisterCoinShop();
