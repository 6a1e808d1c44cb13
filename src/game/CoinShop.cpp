/*
 * Runs the coin shop: which offers and packs are listed, how a purchase is made and granted, and
 * how the rows are stacked and scrolled. A buy button goes from its row to
 * BuyCoinsPopup::Purchase, which lets one purchase run at a time, then through RunPurchase to
 * shop::Buy, where the grant is awaited once the store confirms. Grants work on copies of the
 * item, so they can finish after the row or popup has gone; removing a bought offer's row is a
 * separate step that needs the popup. Rows come from templates, so RegisterCoinShop must run
 * before the shop opens.
 */
#include "game/CoinShop.h"

#include <algorithm>

#include "board/api/LiveEventsApi.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/Art.h"
#include "engine/render/Raster.h"
#include "engine/services/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/AnimatedButton.h"
#include "framework/BaseScene.h"
#include "framework/PlaySound.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "game/CoinsSystem.h"
#include "game/EconomyUi.h"
#include "game/LumoraAnalytics.h"
#include "game/RewardedAds.h"
#include "game/Screens.h"
#include "game/ShopArt.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

namespace {

// The order matters: the compact layout takes the first available name as its first offer, and the
// full layout lists them in this order.
constexpr const char* kOffers[] = {"InitOffer", "AdvancedOffer", "WinterOffer", "SpringOffer"};
constexpr const char* kBundles[] = {"BasicBundle", "PrestigeBundle", "PremiumBundle", "LuxuryBundle",
                                    "ExtraordinaryBundle"};

const GameConfiguration* Config() { return ZiraziRoravManager::Configuration(); }

// A name outside the four timed offers is reported as unavailable, so a new entry in kOffers also
// needs a line here.
bool Available(ZiraziRoravManager& m, std::string_view name) {
  if (name == "InitOffer") return m.IsInitOfferAvailable();
  if (name == "AdvancedOffer") return m.IsAdvancedInitOfferAvailable();
  if (name == "WinterOffer") return m.IsWinterOfferAvailable();
  if (name == "SpringOffer") return m.IsSpringOfferAvailable();
  return false;
}

// The text is set before fitting because the fit depends on the price's length. Rows without a
// price label are skipped.
void SetPrice(eng::Text* label, const std::string& productId, float width) {
  if (!label) return;
  label->SetText(eng::Services::Get().store().Price(productId));
  economy_ui::FitOnOneLine(label, width);
}

}  // namespace

// ---------------------------------------------------------------- rules

namespace shop {

// Maps a configured name to the type recorded with its grant. The match is exact, and a name
// without an entry gives nullopt, which makes OfferRow::OnBuyButtonPressed return without starting
// a purchase.
std::optional<DailyBonusType> OfferType(std::string_view name) {
  static const std::pair<std::string_view, DailyBonusType> table[] = {
      {"InitOffer", DailyBonusType::Offer},
      {"AdvancedOffer", DailyBonusType::AdvancedOffer},
      {"WinterOffer", DailyBonusType::WinterOffer},
      {"SpringOffer", DailyBonusType::SpringOffer},
      {"DontGiveUpOffer", DailyBonusType::DontGiveUpOffer},
      {"BasicBundle", DailyBonusType::BundleBasic},
      {"PrestigeBundle", DailyBonusType::BundlePrestige},
      {"PremiumBundle", DailyBonusType::BundlePremium},
      {"LuxuryBundle", DailyBonusType::BundleLuxury},
      {"ExtraordinaryBundle", DailyBonusType::BundleExtra},
  };
  for (const auto& [n, type] : table)
    if (n == name) return type;
  return std::nullopt;
}

// Layout 0 gives exactly two names, any other layout gives the available offers followed by all
// bundles. In layout 0, with InitOffer and WinterOffer available the result is those two; with
// WinterOffer alone it is WinterOffer and PremiumBundle; with none it is BasicBundle and
// PremiumBundle. Without a game manager the list is empty.
std::vector<std::string> OfferNames(int layout) {
  ZiraziRoravManager* m = ZiraziRoravManager::instance.get();
  std::vector<std::string> names;
  if (!m) return names;
  if (layout == 0) {
    std::string first = "BasicBundle";
    for (const char* offer : kOffers)
      if (Available(*m, offer)) {
        first = offer;
        break;
      }
    std::string second = "PremiumBundle";
    // A seasonal offer may take second place only behind one of the two starter offers. If the
    // first place already went to a seasonal one, looking again could list the same offer twice.
    if (first == "InitOffer" || first == "AdvancedOffer") {
      if (m->IsSpringOfferAvailable())
        second = "SpringOffer";
      else if (m->IsWinterOfferAvailable())
        second = "WinterOffer";
    }
    return {first, second};
  }
  for (const char* offer : kOffers)
    if (Available(*m, offer)) names.emplace_back(offer);
  for (const char* bundle : kBundles) names.emplace_back(bundle);
  return names;
}

// Picks packs by their rank in coin count, not by their place in the configuration. Ranks beyond
// the configured packs are skipped: with three packs, layout 0 asks for ranks 0, 2 and 3 and gets
// the smallest and the largest.
std::vector<IapItem> CoinPacks(int layout, const std::vector<IapItem>& configured) {
  std::vector<IapItem> ordered = configured;
  // Stable, so packs with equal coin counts keep their configured order and the ranks stay
  // predictable.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const IapItem& a, const IapItem& b) { return a.numCoins < b.numCoins; });
  std::vector<IapItem> packs;
  const auto& positions = BuyCoinsPopup::coinsPacksForLayouts[layout == 0 ? 0 : 1];
  for (int k : positions)
    if (k < static_cast<int>(ordered.size())) packs.push_back(ordered[static_cast<size_t>(k)]);
  return packs;
}

// Completes after the grant has finished, so a caller that sees Confirmed knows the grant has run.
// An exception from the store or the grant passes through to the caller; RunPurchase catches it.
eng::Task<eng::PurchaseResult> Buy(std::string productId, std::function<eng::Task<void>()> grant) {
  const eng::PurchaseResult result = co_await eng::Services::Get().store().Purchase(productId);
  eng::log::Info("shop: {} {}", productId, eng::ToString(result));
  // An empty grant is allowed and means there is nothing to hand out.
  if (result == eng::PurchaseResult::Confirmed && grant) co_await grant();
  co_return result;
}

// The offer is taken by value: the task may still be suspended when the row or the configuration
// it came from has gone.
eng::Task<void> GrantOffer(OfferItem offer, DailyBonusType type) {
  if (ZiraziRoravManager* m = ZiraziRoravManager::instance.get()) co_await m->CommitSpecialOffer(offer, type);
}

// Waits for nothing itself; it returns a task so that it fits the grant callback that Buy awaits.
eng::Task<void> GrantSpecialEffect(std::string effect) {
  if (ZiraziRoravManager* m = ZiraziRoravManager::instance.get()) m->ProcessSpecialEffect(effect);
  co_return;
}

// The steps run in order: mark the player as a purchaser, wait for the reward popup to complete,
// then record the acquired coins. An exception while the popup is shown therefore skips the last
// record.
eng::Task<void> GrantCoinPack(BaseScene* scene, IapItem pack) {
  LumoraAnalytics::SetPurchasedState();
  std::vector<RewardPopupItem> items;
  items.emplace_back(RewardPopupItemType::Coins, pack.numCoins);
  co_await ShowRewardPopup(scene, std::move(items));
  // The icon index doubles as an offset from Coins1, so it is held to the six values 0 to 5. Icon
  // 2 gives the type two after Coins1; an index of 7 is treated as 5.
  const int icon = std::clamp(static_cast<int>(pack.coinIcon), 0, 5);
  LumoraAnalytics::ItemAcquired(true, static_cast<DailyBonusType>(static_cast<int>(DailyBonusType::Coins1) + icon),
                                pack.numCoins, LumoraAnalytics::TCStorePurchase);
}

}  // namespace shop

// ---------------------------------------------------------------- rows

void OfferRow::Start() {
  // Needs OfferName to be set already, because the contents, background, title and price are all
  // looked up by it. CreateLayout assigns it right after instantiating the row.
  const GameConfiguration* config = Config();
  const OfferItem* offer = nullptr;
  if (config)
    for (const OfferItem& o : config->specialOffers)
      if (o.name == OfferName) {
        offer = &o;
        break;
      }
  if (offer) {
    // Pairs labels with counts; a row built without one of the labels just leaves that count out.
    // When no configured offer matches, the counts keep the text the template gave them.
    const std::pair<eng::Text*, int> counts[] = {
        {numCoinsText.get(), offer->numCoins},         {numLollipopText.get(), offer->numLollipop},
        {numBombText.get(), offer->numBomb},           {numColorBombText.get(), offer->numColorBomb},
        {numBombBonusText.get(), offer->numBombBonus}, {numLineBonusText.get(), offer->numLineBonus},
        {numCrossText.get(), offer->numCross}};
    for (const auto& [label, n] : counts)
      if (label) label->SetText(std::to_string(n));
  }
  // Names outside these four, such as the bundles, keep the background set by the template.
  if (eng::Image* back = offerBack.get()) {
    if (OfferName == "InitOffer" || OfferName == "AdvancedOffer")
      back->SetSprite(initOfferBack);
    else if (OfferName == "WinterOffer")
      back->SetSprite(winterOfferBack);
    else if (OfferName == "SpringOffer")
      back->SetSprite(springOfferBack);
  }
  if (title) {
    title->SetText(TranslatedText::GetSpecialOfferName(OfferName));
    economy_ui::FitOnOneLine(title.get(), 560);
  }
  // The offer's name is also its product id in the store.
  SetPrice(priceText.get(), OfferName, 200);
}

// Needs the popup, the configuration, a known offer type and a configured entry; if one is
// missing, the press does nothing. The popup then gets two callbacks: one grants the contents, the
// other removes this row after a confirmed purchase.
void OfferRow::OnBuyButtonPressed() {
  BuyCoinsPopup* shopPopup = buyCoinsPopup.get();
  const GameConfiguration* config = Config();
  const std::optional<DailyBonusType> type = shop::OfferType(OfferName);
  if (!shopPopup || !config || !type) return;
  const OfferItem* offer = nullptr;
  // The conditional keeps the first entry of that name although the loop runs on, matching the
  // entry whose counts Start displayed.
  for (const OfferItem& o : config->specialOffers)
    if (o.name == OfferName) offer = offer ? offer : &o;
  if (!offer) return;
  // Copied out of the configuration, since the callbacks run after the store has answered and must
  // not hold a pointer into it.
  const OfferItem item = *offer;
  const DailyBonusType kind = *type;
  // A reference that can be tested, because the popup may be closed before the store answers.
  eng::Ref<BuyCoinsPopup> where(shopPopup);
  shopPopup->Purchase(
      OfferName,
      [item, kind] { return shop::GrantOffer(item, kind); },
      [where, item] {
        if (where) where->RemoveOfferItem(item);
      });
}

// The template builds the badge and both ribbons visible, so this method only switches off what
// doesn't apply. It is meant to run once on a fresh row: filling it again would not bring back a
// hidden ribbon.
void IapRow::Fill(const IapItem& item) {
  cachedItem = item;
  if (numCoinsText) numCoinsText->SetText(TranslatedText::GroupedNumber(item.numCoins));
  // A discount of 25 reads "25%"; zero or less hides the whole badge.
  if (item.discount >= 1) {
    if (discountText) discountText->SetText(std::to_string(item.discount) + "%");
  } else if (discount) {
    discount->SetActive(false);
  }
  // Both ribbons sit in the same place, so at most one may stay. A pack flagged both ways shows
  // the most-popular ribbon.
  if (item.mostPopular) {
    if (bestValue) bestValue->SetActive(false);
  } else {
    if (mostPopular) mostPopular->SetActive(false);
    if (!item.bestValue && bestValue) bestValue->SetActive(false);
  }
  // A negative index turns into a very large unsigned value, so the single upper-bound test below
  // rejects it as well, and the template's first coin pile stays.
  const size_t icon = static_cast<size_t>(item.coinIcon);
  if (coinsImage && icon < coinIcons.size()) coinsImage->SetSprite(coinIcons[icon]);
  SetPrice(priceText.get(), eng::product::CoinPack(item.numCoins), 200);
}

void IapRow::OnBuyButtonPressed() {
  BuyCoinsPopup* shopPopup = buyCoinsPopup.get();
  if (!shopPopup) return;
  // The grant uses this copy, so it doesn't depend on the row still existing.
  const IapItem pack = cachedItem;
  eng::Ref<BaseScene> scene = shopPopup->parentScene;
  // The scene is tested only when the grant runs. If the shop's scene has gone by then, the reward
  // popup is opened on the scene that GrantScene supplies.
  shopPopup->Purchase(eng::product::CoinPack(pack.numCoins), [scene, pack] {
    return shop::GrantCoinPack(scene.get() ? scene.get() : screens::GrantScene(), pack);
  });
}

void SpecialIAPRow::Fill(const SpecialIAPItem& iapItem) {
  // Cleared first, so that an effect the configuration doesn't contain leaves no item from an
  // earlier fill.
  specialItem.reset();
  if (const GameConfiguration* config = Config())
    for (const SpecialIAPItem& s : config->specialIAPItems)
      if (s.effect == iapItem.effect) {
        specialItem = s;
        break;
      }
  if (descriptionText) {
    descriptionText->SetText(TranslatedText::GetSpecialItemDescriptionText(iapItem.effect));
    economy_ui::FitOnOneLine(descriptionText.get(), 480);
  }
  // The effect's name serves as the product id, here and in the purchase.
  SetPrice(priceText.get(), iapItem.effect, 200);
}

void SpecialIAPRow::OnBuyButtonPressed() {
  BuyCoinsPopup* shopPopup = buyCoinsPopup.get();
  // Copied for the callbacks, which may run after the row has gone. An empty effect has no product
  // to buy, so the press ends here.
  const std::string effect = Effect();
  if (!shopPopup || effect.empty()) return;
  eng::Ref<BuyCoinsPopup> where(shopPopup);
  shopPopup->Purchase(
      effect,
      [effect] { return shop::GrantSpecialEffect(effect); },
      [where, effect] {
        if (where) where->RemoveSpecialEffectItem(effect);
      });
}

// ---------------------------------------------------------------- the list

void ShopList::Arrange() {
  // Stacks the rows from the top in child order, which makes creation order the order on screen.
  // Heights of 250, 160 and 160 with a spacing of 20 put the tops at 0, -270 and -450 and give a
  // total of 610; the gap after the last row is not counted.
  eng::GameObject* c = content.get();
  if (!c) return;
  float y = 0;
  size_t rows = 0;
  for (const auto& child : c->children()) {
    eng::RectTransform* rect = eng::RectTransform::Of(child.get());
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({0, -y});
    y += rect->sizeDelta().y + spacing;
    ++rows;
  }
  height_ = rows > 0 ? y - spacing : 0;
  // Remembered so that Update can notice rows added or removed later.
  rows_ = rows;
  // Moves by nothing, but clamps the old offset to the new height and places the rows again. After
  // a removal the list could otherwise stay scrolled past its end.
  ScrollBy(0);
}

// Keeps the offset between 0 and the part of the list that doesn't fit. A list of 1500 in a view
// of 1320 scrolls from 0 to 180; a list shorter than the view stays at 0.
void ShopList::ScrollBy(float units) {
  const float view = eng::RectTransform::Of(gameObject())->sizeDelta().y;
  scroll_ = std::clamp(scroll_ + units, 0.f, std::max(0.f, height_ - view));
  Place();
}

void ShopList::Place() {
  eng::GameObject* c = content.get();
  if (!c) return;
  const float view = eng::RectTransform::Of(gameObject())->sizeDelta().y;
  eng::RectTransform* rect = eng::RectTransform::Of(c);
  rect->SetAnchors({0.5f, 1}, {0.5f, 1});
  rect->SetPivot({0.5f, 1});
  // A positive offset lifts the content, which brings lower rows into view.
  rect->SetAnchoredPosition({0, scroll_});
  // Rows reaching out of the viewport are hidden (there is no clipping of the interface).
  for (const auto& child : c->children()) {
    eng::RectTransform* r = eng::RectTransform::Of(child.get());
    // The row's distance below the viewport's top edge. A row at -270 with an offset of 100 starts
    // at 170.
    const float top = -r->anchoredPosition().y - scroll_;
    // A row must fit entirely, so one cut by an edge disappears as a whole. The half unit on both
    // sides keeps rounding from hiding a row that lies exactly on an edge.
    const bool inside = top >= -0.5f && top + r->sizeDelta().y <= view + 0.5f;
    auto* group = child->GetComponent<eng::CanvasGroup>();
    if (!group) group = child->AddComponent<eng::CanvasGroup>();
    group->alpha = inside ? 1.f : 0.f;
    // Transparency alone would leave the buy button of a hidden row open to presses.
    group->blocksRaycasts = inside;
    group->interactable = inside;
  }
}

void ShopList::Update() {
  eng::GameObject* c = content.get();
  if (!c) return;
  // Compares only the number of rows, which catches a bought row leaving the list. A change that
  // keeps the count, such as a row's new height, needs an explicit call to Arrange.
  if (c->children().size() != rows_) Arrange();
}

void ShopList::OnBeginDrag(const eng::PointerEventData&) {}

void ShopList::OnDrag(const eng::PointerEventData& e) {
  // The drag arrives in screen pixels while the list scrolls in canvas units. At a scale factor of
  // 0.5, a drag of 30 pixels moves the rows 60 units. Without a canvas or a positive factor,
  // pixels count as units.
  eng::Canvas* canvas = eng::RectTransform::Of(gameObject())->canvas();
  const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
  // Screen y grows upwards: dragging up shows the rows further down.
  ScrollBy(e.delta.y / scale);
}

// ---------------------------------------------------------------- the popup

const std::array<std::vector<int>, 2> BuyCoinsPopup::coinsPacksForLayouts = {std::vector<int>{0, 2, 3},
                                                                               std::vector<int>{0, 1, 2, 3, 4}};

void BuyCoinsPopup::Start() {
  LumoraAnalytics::ScreenVisit("CoinsShop");
  // The stored balance is shown at once; the subscription below takes care of later changes.
  if (numCoinsText) numCoinsText->SetText(TranslatedText::GroupedNumber(StoredKeys::Coins()));
  if (ZiraziRoravManager* m = ZiraziRoravManager::instance.get(); m && m->coinsSystem) {
    // The coin system belongs to the game manager, not to this popup, so the callback tests
    // whether the popup still exists.
    eng::Ref<BuyCoinsPopup> self(this);
    coins_ = m->coinsSystem->CoinsChanged().Subscribe([self](const int& balance) {
      if (self) self->OnCoinsChanged(balance);
    });
  }
  // Opens with the compact layout; the button at its end leads to the full one.
  CreateLayout(0);
}

void BuyCoinsPopup::OnCoinsChanged(int numCoins) {
  if (numCoinsText) numCoinsText->SetText(TranslatedText::GroupedNumber(numCoins));
  if (auto* sound = GetComponent<PlaySound>()) sound->Play("CoinsPopButton");
}

void BuyCoinsPopup::OnCloseButtonPressed() {
  if (isClosing()) return;
  Close();
}

// Adds rows to the list without clearing it, so the caller must remove old ones first, as ShowMore
// does. The order from top to bottom is season pass, offers, coin packs, and finally the special
// items or the button for more.
void BuyCoinsPopup::CreateLayout(int newLayout) {
  layout = newLayout;
  eng::GameObject* parent = iapItemsParent.get();
  const GameConfiguration* config = Config();
  if (!parent || !config) {
    eng::log::Error("shop: {}", parent ? "there is no configuration" : "the popup has no list");
    return;
  }
  eng::Templates& templates = eng::Engine::Get().templates();
  eng::Ref<BuyCoinsPopup> self(this);
  ILiveEvents* events = ILiveEvents::Get();
  // The pass is offered only while a season is running and the player hasn't activated it yet.
  if (events && events->IsSeasonStarted() && !events->IsPassActivated()) {
    // The row's template is registered elsewhere, so its presence is tested before it is
    // instantiated.
    if (templates.Has(screens::kSeasonPassShopRow)) {
      eng::GameObject* row = templates.Instantiate(screens::kSeasonPassShopRow, parent);
      if (auto* seasonRow = row ? row->GetComponentInChildren<ISeasonPassShopRow>() : nullptr)
        seasonRow->SetScene(parentScene.get());
    } else {
      eng::log::Info("shop: the season pass has no row to show");
    }
  }
  for (const std::string& name : shop::OfferNames(layout)) {
    // A name the configuration has no entry for gets no row.
    ZiraziRoravManager* m = ZiraziRoravManager::instance.get();
    if (!m || !m->FindOffer(name)) continue;
    eng::GameObject* row = templates.Instantiate("Shop/OfferRow", parent);
    auto* offerRow = row->GetComponent<OfferRow>();
    offerRow->OfferName = name;
    offerRow->buyCoinsPopup = self;
    LumoraAnalytics::ShowSpecialOffer(name);
  }
  for (const IapItem& pack : shop::CoinPacks(layout, config->iapItems)) {
    eng::GameObject* row = templates.Instantiate("Shop/IapRow", parent);
    auto* iapRow = row->GetComponent<IapRow>();
    iapRow->Fill(pack);
    iapRow->buyCoinsPopup = self;
  }
  if (layout == 1) {
    ZiraziRoravManager* m = ZiraziRoravManager::instance.get();
    for (const SpecialIAPItem& item : config->specialIAPItems) {
      // An effect that is already active, such as disabled ads, isn't offered again.
      if (m && m->IsSpecialEffectApplied(item.effect)) continue;
      eng::GameObject* row = templates.Instantiate("Shop/SpecialIAPRow", parent);
      auto* special = row->GetComponent<SpecialIAPRow>();
      special->Fill(item);
      special->buyCoinsPopup = self;
    }
  } else {
    // The template has no press handler of its own, because only this method knows which popup
    // should expand.
    eng::GameObject* more = templates.Instantiate("Shop/MoreButton", parent);
    if (auto* button = more->GetComponentInChildren<AnimatedButton>())
      button->onClick.AddListener([self] {
        if (self) self->ShowMore();
      });
  }
  // Places the rows now instead of leaving it to the next Update, which would react only if the
  // count had changed.
  if (ShopList* l = list.get()) l->Arrange();
}

void BuyCoinsPopup::ShowMore() {
  // Works once per popup. It also waits out a running purchase, because expanding replaces the
  // rows that purchase was started from.
  if (moreUsed_ || pending_ || isClosing()) return;
  moreUsed_ = true;
  if (eng::GameObject* parent = iapItemsParent.get()) {
    // Gathered before destroying, so the loop doesn't walk a child list that Destroy may change.
    std::vector<eng::GameObject*> rows;
    for (const auto& child : parent->children()) rows.push_back(child.get());
    for (eng::GameObject* row : rows) eng::GameObject::Destroy(row);
  }
  // Subtracting the current offset returns the list to the top for the new rows.
  if (ShopList* l = list.get()) l->ScrollBy(-l->scroll());
  CreateLayout(1);
}

// Finds the row by offer name among the loaded scenes and stops at the first match. The list
// closes the gap when its Update sees fewer children.
void BuyCoinsPopup::RemoveOfferItem(const OfferItem& offer) {
  for (OfferRow* row : eng::Engine::Get().scenes().FindObjectsOfType<OfferRow>())
    if (row->OfferName == offer.name) {
      eng::GameObject::Destroy(row->gameObject());
      return;
    }
}

void BuyCoinsPopup::RemoveSeasonPassItem() {
  // The interface itself has no game object, so the row is cast across to its component side to
  // reach the object to destroy.
  if (auto* row = eng::Engine::Get().scenes().FindObjectOfType<ISeasonPassShopRow>())
    if (auto* c = dynamic_cast<eng::Component*>(row)) eng::GameObject::Destroy(c->gameObject());
}

void BuyCoinsPopup::RemoveSpecialEffectItem(std::string_view effect) {
  // Unlike the removal of an offer, this goes on after a match and clears all rows with the
  // effect.
  for (SpecialIAPRow* row : eng::Engine::Get().scenes().FindObjectsOfType<SpecialIAPRow>())
    if (row->Effect() == effect) eng::GameObject::Destroy(row->gameObject());
}

// The single entrance for the rows' buy buttons. While a purchase is pending or the popup is
// closing, a press is dropped, so two quick taps start one purchase. The flag is raised before the
// task starts and lowered at the end of RunPurchase.
void BuyCoinsPopup::Purchase(std::string productId, std::function<eng::Task<void>()> grant,
                             std::function<void()> obtained) {
  if (pending_ || isClosing()) return;
  pending_ = true;
  if (auto* sound = GetComponent<PlaySound>()) sound->Play("Button");
  // A notice left by an earlier attempt shouldn't stand beside the new one.
  if (noticeText) noticeText->gameObject()->SetActive(false);
  RunPurchase(eng::Ref<BuyCoinsPopup>(this), std::move(productId), std::move(grant), std::move(obtained)).Forget();
}

// Carries the popup as a testable reference, so closing the shop during the store dialog doesn't
// stop the purchase or its grant.
eng::Task<void> BuyCoinsPopup::RunPurchase(eng::Ref<BuyCoinsPopup> self, std::string productId,
                                           std::function<eng::Task<void>()> grant, std::function<void()> obtained) {
  // The starting value covers an exception: Cancelled triggers neither the removal of the row nor
  // the notice, and the buttons are released again.
  eng::PurchaseResult result = eng::PurchaseResult::Cancelled;
  try {
    result = co_await shop::Buy(std::move(productId), std::move(grant));
  } catch (const std::exception& e) {
    eng::log::Error("shop: the purchase failed: {}", e.what());
  }
  // The grant has already run inside shop::Buy at this point; what follows only updates the popup.
  if (!self) co_return;
  // Runs after the grant, so a row leaves the list only once its contents were handed out.
  if (result == eng::PurchaseResult::Confirmed && obtained) obtained();
  if (result == eng::PurchaseResult::Unavailable && self->noticeText) {
    self->noticeText->SetText(TranslatedText::GetPurchasesUnavailableText());
    self->noticeText->gameObject()->SetActive(true);
  }
  self->pending_ = false;
}

// ---------------------------------------------------------------- the coins bar

void BuyCoinsBar::Start() {
  if (numCoinsText) numCoinsText->SetText(TranslatedText::GroupedNumber(StoredKeys::Coins()));
  if (CoinsSystem* coins = CoinsSystem::Get()) {
    // The coin system can outlast the bar, hence the test of both the bar and its label before
    // writing.
    eng::Ref<BuyCoinsBar> self(this);
    coins_ = coins->CoinsChanged().Subscribe([self](const int& balance) {
      if (self && self->numCoinsText) self->numCoinsText->SetText(TranslatedText::GroupedNumber(balance));
    });
  }
}

void BuyCoinsBar::OnBuyButtonPressed() {
  // One shop at a time from the bar.
  if (open_) return;
  BuyCoins().Forget();
}

// Opens the shop and, once it has closed, the rewarded-ads popup if one is available. If the bar
// was destroyed meanwhile, the second popup is skipped.
eng::Task<void> BuyCoinsBar::BuyCoins() {
  eng::Ref<BuyCoinsBar> self(this);
  // Blocks further presses until both popups are done; it is cleared after an exception too, since
  // the handler above that line swallows it.
  open_ = true;
  try {
    co_await screens::OpenAndWait(levelScene.get(), screens::kShopPopup);
    if (self && RewardedAdsSystem::IsAvailable())
      co_await screens::OpenAndWait(levelScene.get(), screens::kRewardedAdsPopup);
  } catch (const std::exception& e) {
    eng::log::Error("coins bar: {}", e.what());
  }
  if (self) open_ = false;
}

BuyCoinsBar* BuildBuyCoinsBar(eng::GameObject* parent, BaseScene* scene, eng::Vec2 position) {
  using namespace economy_ui;
  RegisterEconomyArt();
  // Built without a handler, because the component that handles the press is added to this same
  // object just below.
  AnimatedButton* button = ui::Button("CoinsBar", parent, "", {330, 100}, position, nullptr, "UI/White",
                                      eng::Color::Rgb(90, 60, 140));
  auto* bar = button->gameObject()->AddComponent<BuyCoinsBar>();
  bar->levelScene = scene;
  // The coin and the plus sign ignore the pointer, so a tap on them reaches the button behind.
  ui::Image("Coin", button->gameObject(), kCoinSprite, {100, 100}, {-140, 0})->raycastTarget = false;
  bar->numCoinsText = ui::Text("NumCoins", button->gameObject(), "0", 46, {190, 80}, {10, 0}, eng::Color::White(), true);
  ui::Image("Plus", button->gameObject(), shop_art::kPlus, {70, 70}, {145, 0})->raycastTarget = false;
  button->onClick.AddListener(Call<BuyCoinsBar>(bar, &BuyCoinsBar::OnBuyButtonPressed));
  return bar;
}

// ---------------------------------------------------------------- templates

namespace {

using namespace economy_ui;

constexpr float kRowWidth = 940;

// Hands the price label back through `price`, because a row fills it in later from the store. The
// button's own label stays empty so that there is just this one text.
AnimatedButton* BuyButton(eng::GameObject* row, eng::Vec2 at, eng::Text** price, std::function<void()> onClick) {
  AnimatedButton* buy = ui::Button("BuyButton", row, "", {240, 120}, at, std::move(onClick), "UI/Button", kGreen);
  *price = ui::Text("Price", buy->gameObject(), "", 46, {220, 90}, {}, eng::Color::White(), true);
  (*price)->shadowOffset = {0, -3};
  return buy;
}

// Works for any row type with OnBuyButtonPressed. The reference is tested at the press, so a late
// one on a destroyed row does nothing.
template <class R>
std::function<void()> Press(R* row) {
  eng::Ref<R> ref(row);
  return [ref] {
    if (ref) ref->OnBuyButtonPressed();
  };
}

eng::GameObject* BuildOfferRow(eng::GameObject* parent) {
  shop_art::Register();
  eng::GameObject* row = ui::Element("OfferRow", parent, {kRowWidth, 250});
  auto* r = row->AddComponent<OfferRow>();
  r->offerBack = ui::Image("Back", row, shop_art::kBundleBack, {kRowWidth, 250});
  r->offerBack->raycastTarget = false;
  r->initOfferBack = shop_art::kInitOfferBack;
  r->winterOfferBack = shop_art::kWinterOfferBack;
  r->springOfferBack = shop_art::kSpringOfferBack;
  r->title = ui::Text("Title", row, "", 50, {600, 70}, {-150, 80}, eng::Color::White(), true, eng::TextAnchor::MiddleLeft);
  r->title->shadowOffset = {0, -3};
  // The contents: coins first, then the boosters and the bonuses, each with its count.
  const std::pair<RewardPopupItemType, eng::Ref<eng::Text>*> contents[] = {
      {RewardPopupItemType::Coins, &r->numCoinsText},        {RewardPopupItemType::Lollipop, &r->numLollipopText},
      {RewardPopupItemType::Bomb, &r->numBombText},          {RewardPopupItemType::ColorBomb, &r->numColorBombText},
      {RewardPopupItemType::Cross, &r->numCrossText},        {RewardPopupItemType::BombBonus, &r->numBombBonusText},
      {RewardPopupItemType::LineBonus, &r->numLineBonusText}};
  // The first icon is followed by a step of 105, the others by 88, as the coin count needs a wider
  // label. The centres run -390, -285, -197, -109, -21, 67, 155, so the last icon ends at 195,
  // just before the buy button begins at 215.
  float x = -390;
  for (const auto& [type, label] : contents) {
    const bool coins = type == RewardPopupItemType::Coins;
    eng::Image* icon = ui::Image(coins ? "Coins" : "Item", row, RewardSprite(type), {80, 80}, {x, -10});
    icon->raycastTarget = false;
    *label = ui::Text("Count", icon->gameObject(), "0", coins ? 38 : 36, {coins ? 120.f : 90.f, 50}, {0, -62},
                      eng::Color::White(), true);
    (*label)->outlineWidth = 3;
    x += coins ? 105 : 88;
  }
  eng::Text* price = nullptr;
  BuyButton(row, {335, -20}, &price, Press(r));
  r->priceText = price;
  return row;
}

eng::GameObject* BuildIapRow(eng::GameObject* parent) {
  shop_art::Register();
  eng::GameObject* row = ui::Element("IapRow", parent, {kRowWidth, 160});
  auto* r = row->AddComponent<IapRow>();
  ui::Image("Back", row, shop_art::kPackBack, {kRowWidth, 160})->raycastTarget = false;
  r->coinsImage = ui::Image("CoinsImage", row, shop_art::CoinPile(0), {150, 130}, {-370, 0});
  r->coinsImage->raycastTarget = false;
  // Six piles, one for each icon index from 0 to 5; Fill leaves the first pile in place for an
  // index outside them.
  for (int i = 0; i < 6; ++i) r->coinIcons.push_back(shop_art::CoinPile(i));
  r->numCoinsText = ui::Text("NumCoins", row, "", 60, {300, 90}, {-150, 0}, kTitle, true, eng::TextAnchor::MiddleLeft);
  eng::Image* discountBadge = ui::Image("Discount", row, shop_art::kDiscountBadge, {110, 110}, {130, 0});
  discountBadge->raycastTarget = false;
  // The row keeps the badge's object, not just its text, so that Fill can hide both together.
  r->discount = discountBadge->gameObject();
  r->discountText = ui::Text("DiscountText", discountBadge->gameObject(), "", 34, {100, 60}, {}, eng::Color::White(), true);
  // The ribbons over the row's top edge.
  eng::Image* popular = ui::Image("MostPopular", row, shop_art::kRibbonRed, {280, 54}, {-200, 62});
  popular->raycastTarget = false;
  r->mostPopular = popular->gameObject();
  shop_art::TranslateAndFit(ui::Text("Label", popular->gameObject(), "Most popular", 30, {260, 48}, {},
                                     eng::Color::White(), true),
                            "Le plus populaire", "Am beliebtesten", "Популярное", "Más popular", 230, 18);
  // Shares its position with the ribbon above; Fill leaves at most one of them active.
  eng::Image* best = ui::Image("BestValue", row, shop_art::kRibbonBlue, {280, 54}, {-200, 62});
  best->raycastTarget = false;
  r->bestValue = best->gameObject();
  shop_art::TranslateAndFit(ui::Text("Label", best->gameObject(), "Best value", 30, {260, 48}, {},
                                     eng::Color::White(), true),
                            "Meilleure offre", "Bester Preis", "Выгоднее всего", "Mejor precio", 230, 18);
  eng::Text* price = nullptr;
  BuyButton(row, {335, 0}, &price, Press(r));
  r->priceText = price;
  return row;
}

eng::GameObject* BuildSpecialRow(eng::GameObject* parent) {
  shop_art::Register();
  eng::GameObject* row = ui::Element("SpecialIAPRow", parent, {kRowWidth, 160});
  auto* r = row->AddComponent<SpecialIAPRow>();
  ui::Image("Back", row, shop_art::kPackBack, {kRowWidth, 160})->raycastTarget = false;
  ui::Image("Icon", row, shop_art::kNoAds, {120, 120}, {-370, 0})->raycastTarget = false;
  r->descriptionText =
      ui::Text("Description", row, "", 50, {500, 90}, {-40, 0}, kTitle, true, eng::TextAnchor::MiddleLeft);
  eng::Text* price = nullptr;
  BuyButton(row, {335, 0}, &price, Press(r));
  r->priceText = price;
  return row;
}

eng::GameObject* BuildMoreButton(eng::GameObject* parent) {
  eng::GameObject* row = ui::Element("MoreButton", parent, {kRowWidth, 120});
  // The handler stays empty here and is attached by CreateLayout.
  AnimatedButton* more = ui::Button("Button", row, "More offers", {520, 110}, {}, nullptr, "UI/Button", kOrange);
  shop_art::TranslateAndFit(more->gameObject()->GetComponentInChildren<eng::Text>(), "Plus d'offres", "Mehr Angebote",
                            "Больше предложений", "Más ofertas", 480);
  return row;
}

}  // namespace

// Ties the template names used by CreateLayout to their builders and registers the popup itself.
// The builders run when a template is instantiated, not here.
void RegisterCoinShop() {
  eng::Templates& t = eng::Engine::Get().templates();
  t.Register("Shop/OfferRow", BuildOfferRow);
  t.Register("Shop/IapRow", BuildIapRow);
  t.Register("Shop/SpecialIAPRow", BuildSpecialRow);
  t.Register("Shop/MoreButton", BuildMoreButton);
  t.Register(screens::kShopPopup, [](eng::GameObject* parent) {
    shop_art::Register();
    const eng::Vec2 size{1000, 1800};
    auto* p = PopupFrame<BuyCoinsPopup>(parent, "BuyCoinsPopup", size, "Shop");
    eng::GameObject* root = p->gameObject();
    // The frame is built with the English title, which the translation component then replaces by
    // device language.
    if (eng::Transform* title = root->transform()->Find("Title"))
      TranslatedText::Translate(title->gameObject()->GetComponent<eng::Text>(), "Boutique", "Shop", "Магазин",
                                "Tienda");
    root->AddComponent<PlaySound>();
    CloseButton(root, size, Call<BuyCoinsPopup>(p, &BuyCoinsPopup::OnCloseButtonPressed));
    // The balance under the title.
    eng::GameObject* balance =
        ui::Image("Balance", root, "UI/White", {360, 90}, {0, 650}, eng::Color::Rgb(90, 60, 140))->gameObject();
    ui::Image("Coin", balance, kCoinSprite, {100, 100}, {-150, 0})->raycastTarget = false;
    p->numCoinsText = ui::Text("NumCoins", balance, "0", 50, {240, 80}, {30, 0}, eng::Color::White(), true);
    // The rows, in a viewport between the balance and the notice.
    eng::Image* viewport = ui::Image("Viewport", root, "UI/White", {kRowWidth + 20, 1320}, {0, -75},
                                     eng::Color(1, 1, 1, 0));
    auto* list = viewport->gameObject()->AddComponent<ShopList>();
    // The height of 10 is nominal: ShopList keeps the real height of the rows itself and never
    // reads this one.
    eng::GameObject* content = ui::Element("Rows", viewport->gameObject(), {kRowWidth, 10});
    list->content = content;
    // The popup and the list share one object: CreateLayout adds rows to it and ShopList stacks
    // and scrolls them.
    p->iapItemsParent = content;
    p->list = list;
    p->noticeText = ui::Text("Notice", root, "", 40, {900, 80}, {0, -805}, kBody);
    // Hidden until a purchase comes back as unavailable.
    p->noticeText->gameObject()->SetActive(false);
    return root;
  });
}
