/*
 * Puts one configured offer on screen and sells it. The builders registered at the bottom make the
 * widget tree, store the offer's name in the popup and leave the labels as placeholders; Start
 * then fills them from the configuration and the store, so the name has to be set before Start
 * runs. A press on the buy button raises pending_ and hands over to a coroutine, which lowers the
 * flag once the purchase has ended and closes the popup if it was confirmed. While the flag is up,
 * closing and buying are both refused.
 */
#include "game/SpecialOfferPopup.h"

#include "board/api/LevelPopupsApi.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"
#include "framework/AnimatedButton.h"
#include "framework/PlaySound.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "game/CoinShop.h"
#include "game/EconomyUi.h"
#include "game/LumoraAnalytics.h"
#include "game/Screens.h"
#include "game/ShopArt.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

namespace {

// The result points into the configuration's own list, so it must not be kept longer than that
// list. Null means either no configuration or no offer of that name; with duplicate names the
// first one wins.
const OfferItem* FindOffer(const std::string& name) {
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  if (!config) return nullptr;
  for (const OfferItem& o : config->specialOffers)
    if (o.name == name) return &o;
  return nullptr;
}

}  // namespace

void SpecialOfferPopup::Start() {
  LumoraAnalytics::ScreenVisit(OfferName);
  LumoraAnalytics::ShowSpecialOffer(OfferName);
  if (numCoinsText) numCoinsText->SetText(std::to_string(StoredKeys::Coins()));
  if (const OfferItem* offer = FindOffer(OfferName)) {
    // Pairs a label with its count so that one loop can fill them; a layout that lacks a label
    // simply skips it. Without a matching offer the labels keep the "0" they were built with.
    const std::pair<eng::Text*, int> counts[] = {
        {bombAmountText.get(), offer->numBomb},           {colorBombAmountText.get(), offer->numColorBomb},
        {lollipopAmountText.get(), offer->numLollipop},   {crossAmountText.get(), offer->numCross},
        {lineBonusAmountText.get(), offer->numLineBonus}, {bombBonusAmountText.get(), offer->numBombBonus},
        {offerCoinsAmountText.get(), offer->numCoins}};
    for (const auto& [label, n] : counts)
      if (label) label->SetText(std::to_string(n));
  } else {
    eng::log::Error("offer popup: the configuration has no offer \"{}\"", OfferName);
  }
  if (priceText) {
    // The store supplies the price as ready text of unknown length, so it is fitted to 380, just
    // inside the 400 wide label on the buy button.
    priceText->SetText(eng::Services::Get().store().Price(OfferName));
    economy_ui::FitOnOneLine(priceText.get(), 380);
  }
}

// Also reached from a background click and from RunPurchase after a confirmed purchase. The
// pending_ test keeps the popup open until the purchase has an outcome, and the isClosing test
// keeps a second press from ending the attempt twice.
void SpecialOfferPopup::OnCloseButtonPressed() {
  if (isClosing() || pending_) return;
  Close();
  // Over an out-of-moves popup, closing the offer ends the attempt.
  if (INoMovesOrTimePopup* noMoves = screens::Find<INoMovesOrTimePopup>()) noMoves->ExitFromNoMovesPopup();
}

void SpecialOfferPopup::OnBuyButtonPressed() {
  if (pending_ || isClosing()) return;
  // RunPurchase dereferences both lookups without testing them, so a name that fails either one
  // has to be stopped here, before pending_ goes up.
  if (!FindOffer(OfferName) || !shop::OfferType(OfferName)) {
    eng::log::Error("offer popup: \"{}\" cannot be bought", OfferName);
    return;
  }
  // Raised before the coroutine starts, so a quick second press returns at the top. Only
  // RunPurchase lowers it again.
  pending_ = true;
  if (auto* sound = GetComponent<PlaySound>()) sound->Play("Button");
  // Clears the message left by an earlier attempt that found purchases unavailable.
  if (noticeText) noticeText->gameObject()->SetActive(false);
  RunPurchase(eng::Ref<SpecialOfferPopup>(this)).Forget();
}

// Static and given a Ref instead of using this, because the popup can be destroyed while the
// purchase is awaited.
eng::Task<void> SpecialOfferPopup::RunPurchase(eng::Ref<SpecialOfferPopup> self) {
  // Offer and type are copied into the coroutine and from there into the grant callback, so
  // granting needs neither the popup nor the configuration entry.
  const OfferItem offer = *FindOffer(self->OfferName);
  const DailyBonusType type = *shop::OfferType(self->OfferName);
  // This value stays if Buy throws: the failure is logged and the popup then behaves as after a
  // cancelled purchase, open and ready for another try.
  eng::PurchaseResult result = eng::PurchaseResult::Cancelled;
  try {
    // Kept out of the awaited expression (g++ 12 destroys such temporaries twice).
    std::function<eng::Task<void>()> grant = [offer, type] { return shop::GrantOffer(offer, type); };
    result = co_await shop::Buy(offer.name, std::move(grant));
  } catch (const std::exception& e) {
    eng::log::Error("offer popup: the purchase failed: {}", e.what());
  }
  // The popup may have gone during the await; from here on its members are touched only if it
  // still exists.
  if (!self) co_return;
  // Must come before the close below, since OnCloseButtonPressed returns at once while pending_ is
  // set and the popup would stay open.
  self->pending_ = false;
  if (result == eng::PurchaseResult::Confirmed) {
    // The offer is obtained: the popup goes as a close does.
    self->OnCloseButtonPressed();
  } else if (result == eng::PurchaseResult::Unavailable && self->noticeText) {
    self->noticeText->SetText(TranslatedText::GetPurchasesUnavailableText());
    self->noticeText->gameObject()->SetActive(true);
  }
}

// ---------------------------------------------------------------- the seasonal countdown

std::string SeasonOfferTimer::TextAt(eng::DateTime now, int month) {
  // In December (12) with month 3, 3 < 12 picks March of the next year; in January 3 < 1 is false
  // and the current year is kept.
  const int year = month < now.month() ? now.year() + 1 : now.year();
  const std::optional<eng::DateTime> target = eng::DateTime::FromParts(year, month, 1);
  if (!target) return "0d 0h";
  const long long ticks = (*target - now).count();
  // Integer division drops the started hour: with 2 days, 5 hours and 59 minutes left the total is
  // 53 hours, shown as "2d 5h". During the last hour the text is "0d 0h".
  const long long hoursTotal = ticks / (3600LL * eng::DateTime::kTicksPerSecond);
  const long long days = hoursTotal / 24, hours = hoursTotal % 24;
  return std::to_string(days) + "d " + std::to_string(hours) + "h";
}

void SeasonOfferTimer::Start() {
  // The popup builder adds this component to the label itself and sets no textField, so the label
  // is found here.
  if (!textField) textField = GetComponent<eng::Text>();
}

// The text is worked out anew from the local clock on every update; no remaining time is stored
// that could drift.
void SeasonOfferTimer::Update() {
  if (textField) textField->SetText(TextAt(eng::Engine::Get().clock().LocalNow(), lastSeasonMonth));
}

// ---------------------------------------------------------------- templates

namespace {

using namespace economy_ui;

// Holds bare pointers and owns nothing, so the strings must outlive the look.
struct OfferLook {
  const char* templateName;
  const char* offer;
  const char* back;
  int lastSeasonMonth;  // 0: no countdown
};

// Builds the popup for one look and returns its root. Texts that depend on the offer or the store
// stay at "0" or empty here, because Start writes them.
eng::GameObject* BuildOfferPopup(eng::GameObject* parent, const OfferLook& look) {
  shop_art::Register();
  const eng::Vec2 size{960, 1400};
  // The std::string makes this a comparison of the characters; two const char pointers would be
  // compared by address.
  const bool dontGiveUp = look.offer == std::string("DontGiveUpOffer");
  auto* p = PopupFrame<SpecialOfferPopup>(parent, "SpecialOfferPopup", size,
                                          dontGiveUp ? "Don't give up!" : TranslatedText::GetSpecialOfferName(look.offer));
  p->OfferName = look.offer;
  eng::GameObject* root = p->gameObject();
  if (dontGiveUp)
    if (eng::Transform* title = root->transform()->Find("Title"))
      shop_art::TranslateAndFit(title->gameObject()->GetComponent<eng::Text>(), "N'abandonnez pas\u00A0!",
                                "Gib nicht auf!", "Не сдавайся!", "¡No te rindas!", size.x - 200);
  FitTitle(root, size.x);
  // OnBuyButtonPressed looks this component up on the popup's object and stays silent without it.
  root->AddComponent<PlaySound>();
  CloseButton(root, size, Call<SpecialOfferPopup>(p, &SpecialOfferPopup::OnCloseButtonPressed));
  // The balance.
  eng::GameObject* balance =
      ui::Image("Balance", root, "UI/White", {300, 80}, {0, 470}, eng::Color::Rgb(90, 60, 140))->gameObject();
  ui::Image("Coin", balance, kCoinSprite, {90, 90}, {-130, 0})->raycastTarget = false;
  p->numCoinsText = ui::Text("NumCoins", balance, "0", 46, {200, 80}, {30, 0}, eng::Color::White(), true);
  // The offer on its coloured card: the coins large, then the boosters and bonuses.
  ui::Image("Card", root, look.back, {860, 700}, {0, 20})->raycastTarget = false;
  ui::Image("OfferCoins", root, shop_art::CoinPile(4), {240, 210}, {-150, 260})->raycastTarget = false;
  p->offerCoinsAmountText =
      ui::Text("OfferCoinsAmount", root, "0", 80, {300, 110}, {130, 260}, eng::Color::White(), true);
  p->offerCoinsAmountText->outlineWidth = 4;
  // The second member points at the popup's own Ref fields, so the loop below can store each new
  // label straight into the field that Start reads.
  const std::pair<RewardPopupItemType, eng::Ref<eng::Text>*> items[] = {
      {RewardPopupItemType::Lollipop, &p->lollipopAmountText}, {RewardPopupItemType::Bomb, &p->bombAmountText},
      {RewardPopupItemType::ColorBomb, &p->colorBombAmountText}, {RewardPopupItemType::Cross, &p->crossAmountText},
      {RewardPopupItemType::LineBonus, &p->lineBonusAmountText}, {RewardPopupItemType::BombBonus, &p->bombBonusAmountText}};
  for (size_t i = 0; i < 6; ++i) {
    // Three columns at -250, 0 and 250 and two rows at 50 and -170: item 4, the line bonus, has 4
    // % 3 = 1 and lands at (0, -170).
    const float x = -250.f + static_cast<float>(i % 3) * 250.f;
    const float y = i < 3 ? 50.f : -170.f;
    eng::Image* icon = ui::Image("Item", root, RewardSprite(items[i].first), {140, 140}, {x, y});
    icon->raycastTarget = false;
    *items[i].second = ui::Text("Amount", icon->gameObject(), "0", 52, {160, 70}, {0, -100}, eng::Color::White(), true);
    (*items[i].second)->outlineWidth = 3;
  }
  if (look.lastSeasonMonth > 0) {
    eng::Text* timer = ui::Text("Timer", root, "", 44, {400, 60}, {0, -380}, kBody, true);
    // The month replaces the component's default of 3 and is the first month after the season, so
    // the winter offer's 3 counts down to 1 March.
    timer->gameObject()->AddComponent<SeasonOfferTimer>()->lastSeasonMonth = look.lastSeasonMonth;
  }
  AnimatedButton* buy = ui::Button("BuyButton", root, "", {420, 150}, {0, -490},
                                   Call<SpecialOfferPopup>(p, &SpecialOfferPopup::OnBuyButtonPressed), "UI/Button", kGreen);
  p->priceText = ui::Text("Price", buy->gameObject(), "", 60, {400, 110}, {}, eng::Color::White(), true);
  p->priceText->shadowOffset = {0, -4};
  p->noticeText = ui::Text("Notice", root, "", 38, {880, 70}, {0, -610}, kBody);
  // Hidden until RunPurchase learns that purchases are unavailable.
  p->noticeText->gameObject()->SetActive(false);
  return root;
}

}  // namespace

void RegisterSpecialOfferPopups() {
  // The winter offer runs December to February, the spring offer March to May.
  static const OfferLook looks[] = {
      {screens::kInitOfferPopup, "InitOffer", shop_art::kInitOfferBack, 0},
      {screens::kAdvancedOfferPopup, "AdvancedOffer", shop_art::kInitOfferBack, 0},
      {screens::kWinterOfferPopup, "WinterOffer", shop_art::kWinterOfferBack, 3},
      {screens::kSpringOfferPopup, "SpringOffer", shop_art::kSpringOfferBack, 6},
      {screens::kDontGiveUpOfferPopup, "DontGiveUpOffer", shop_art::kBundleBack, 0},
  };
  // The registered builders capture a reference to their look and run after this function has
  // returned, which is why the table is static; a local array would leave them dangling.
  for (const OfferLook& look : looks)
    eng::Engine::Get().templates().Register(look.templateName,
                                            [&look](eng::GameObject* parent) { return BuildOfferPopup(parent, look); });
}
