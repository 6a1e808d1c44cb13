/*
 * Sells a pack of a bonus or booster through one coroutine, Buy, with the two popups supplying
 * what differs: the pack, the stored counter and the button to update. A button first hands itself
 * over through SetBonus or SetBooster, which fills the texts from the configuration; a press on
 * buy then starts Buy once. Buy closes the popup early and goes on after that, so it copies what
 * it needs beforehand and tests its references again after waits. Both layouts come from one
 * builder and are registered under the names that Buy uses to open the popup again.
 */
#include "flow/BuyItemPopups.h"

#include "board/look/BoardArt.h"
#include "board/model/GameConfiguration.h"
#include "board/scene/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/AnimatedButton.h"
#include "framework/BaseScene.h"
#include "framework/SoundManager.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "game/CoinsSystem.h"
#include "game/EconomyUi.h"
#include "game/LumoraAnalytics.h"
#include "game/Screens.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

namespace {

constexpr const char* kBonusTemplate = "Popups/BuyBonusPopup";
constexpr const char* kBoosterTemplate = "Popups/BuyBoostersPopup";

// Without a sound manager the call does nothing, so a purchase does not depend on sound.
void Play(std::string_view sound) {
  if (SoundManager* s = SoundManager::instance.get()) s->PlaySound(sound, false);
}

template <class K>
int Lookup(const std::map<K, int>& table, K key) {
  // An item missing from the table counts as 0, and looking it up adds no entry.
  auto it = table.find(key);
  return it == table.end() ? 0 : it->second;
}

const GameConfiguration& Config() {
  // The defaults are static, so the returned reference stays valid and callers need no null test
  // when no configuration is loaded.
  static const GameConfiguration defaults;
  const GameConfiguration* c = ZiraziRoravManager::Configuration();
  return c ? *c : defaults;
}

DailyBonusType AcquiredBonus(BonusType type) {
  switch (type) {
    case BonusType::Line: return DailyBonusType::LineBonus;
    case BonusType::Bomb: return DailyBonusType::BombBonus;
    case BonusType::ColorBomb: break;
  }
  // The colour bomb leaves the switch and ends here, as would a value without a case.
  return DailyBonusType::ColorBombBonus;
}

DailyBonusType AcquiredBooster(BoosterType type) {
  switch (type) {
    case BoosterType::Lollipop: return DailyBonusType::Lollipop;
    case BoosterType::Bomb: return DailyBonusType::Bomb;
    case BoosterType::Switch: return DailyBonusType::Switch;
    case BoosterType::ColorBomb: return DailyBonusType::ColorBomb;
    case BoosterType::Cross: break;
  }
  return DailyBonusType::Cross;
}

RewardPopupItemType BonusPicture(BonusType type) {
  switch (type) {
    case BonusType::Line: return RewardPopupItemType::LineBonus;
    case BonusType::Bomb: return RewardPopupItemType::BombBonus;
    case BonusType::ColorBomb: break;
  }
  return RewardPopupItemType::ColorBombBonus;
}

// The picture of the bought pack flies from where the popup showed it into the button.
eng::Task<void> FlyIn(std::string sprite, eng::Vec3 from, eng::Ref<eng::GameObject> button,
                      std::function<void()> particles) {
  // The parameters are held by value, so the sprite name and the callback last through the wait
  // even after the caller's popup has gone.
  if (!button) co_return;
  eng::GameObject* fly = ui::Element("addBonus", button.get(), {100, 100});
  eng::RectTransform* rect = eng::RectTransform::Of(fly);
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetPivot({0.5f, 0.5f});
  auto* image = fly->AddComponent<eng::Image>();
  image->SetSprite(sprite);
  image->SetColor(eng::Color::White());
  image->raycastTarget = false;
  image->SetNativeSize();
  // A canvas with its own sorting lets the picture be drawn by this order instead of by its place
  // under the button.
  auto* canvas = fly->AddComponent<eng::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingLayerName = "UI";
  canvas->sortingOrder = 5;
  // The picture is a child of the button but starts at the world position it had in the popup, so
  // the flight begins where the player last saw it.
  fly->transform()->SetPosition(from);
  eng::Ref<eng::GameObject> flyRef(fly);
  eng::MoveTo(fly->transform(), button->transform()->position(), 0.6f);
  eng::ScaleTo(fly->transform(), 0.f, 0.6f);
  // The wait is as long as the two tweens, so the particles start when the picture has arrived and
  // shrunk to nothing. It carries the button's destroy token, as the flight has no purpose without
  // the button.
  co_await eng::WaitSeconds(0.6, button->DestroyToken());
  if (!button) co_return;
  if (particles) particles();
  // The picture is looked up through a reference, because it may already have been destroyed
  // during the wait.
  if (flyRef) eng::GameObject::Destroy(flyRef.get());
}

}  // namespace

// ---------------------------------------------------------------- the shared purchase

void BuyItemPopup::Start() {
  // The coins held are written once, when the popup starts; a popup opened again after the shop
  // reads the new amount in its own start.
  if (numCoinsText) numCoinsText->SetText(std::to_string(StoredKeys::Coins()));
}

// Each part is optional, so a layout without one of them still fills the rest.
void BuyItemPopup::FillPack(const Pack& pack, const std::string& sprite, const std::string& name,
                            const std::string& description) {
  if (image) image->SetSprite(sprite);
  if (nameText) {
    nameText->SetText(name);
    // The fitting comes after the text is set, because it has to work on the new name. A width of
    // 660 keeps it inside the popup's 860.
    economy_ui::FitOnOneLine(nameText.get(), 660);
  }
  if (descriptionText) descriptionText->SetText(description);
  // An amount of 3 is shown as "x3".
  if (amountText) amountText->SetText("x" + std::to_string(pack.amount));
  if (costText) costText->SetText(std::to_string(pack.cost));
}

// Static and working on references, because it closes its own popup and carries on. A press on buy
// starts it, and it ends in a finished purchase, in the same popup opened again, or early when
// something it needs is gone.
eng::Task<void> BuyItemPopup::Buy(eng::Ref<BuyItemPopup> popup, Pack pack, eng::Ref<eng::Component> button) {
  if (!popup || !button) co_return;
  // The count is read while the popup still knows its button. The new total is worked out from it
  // later: 2 held and a pack of 3 store 5.
  const int held = popup->Held();
  eng::Ref<BaseScene> scene = popup->parentScene;
  // What the fly-in needs of the popup, read before it goes.
  const std::string sprite = popup->image && popup->image->sprite() ? popup->image->sprite()->name() : std::string();
  const eng::Vec3 from = popup->image ? popup->image->transform()->position() : eng::Vec3{};
  popup->Close();
  // A booster needs a level scene around it. The test comes before any coins are touched, so
  // stopping here costs the player nothing.
  if (pack.booster && !dynamic_cast<GameScene*>(scene.get())) {
    eng::log::Warn("a booster is bought over a level only");
    co_return;
  }
  CoinsSystem* coins = CoinsSystem::Get();
  if (!coins) co_return;
  // Having exactly the price is enough: with a cost of 90, 90 coins buy the pack and 89 lead to
  // the shop.
  if (StoredKeys::Coins() < pack.cost) {
    if (!scene) co_return;
    Play("Button");
    // The location is set before the shop opens, so that a coin purchase made there can be put
    // down to this popup.
    LumoraAnalytics::SetPurchaseLocation(LumoraAnalytics::TCBuyItem);
    co_await screens::OpenAndWait(scene.get(), screens::kShopPopup);
    // The player may have left the scene while the shop was open, so the scene and the button are
    // tested before the popup is opened for them.
    if (!scene || !button) co_return;
    Popup* again = nullptr;
    try {
      // Only the popup comes back; nothing is bought automatically after the shop, and the player
      // has to press buy again.
      again = co_await scene->OpenPopupAsync<Popup>(pack.templateName, true);
    } catch (const std::exception& e) {
      // Nobody waits for this task, so a failed opening is logged and ends the purchase here,
      // before any coins are spent.
      eng::log::Warn("{} did not open again: {}", pack.templateName, e.what());
      co_return;
    }
    if (!again) co_return;
    // If the closed popup still exists, it passes its own button on. Otherwise the button held by
    // this coroutine is used, and the pack's booster flag decides which kind of popup is expected.
    if (popup) popup->Reopen(again);
    else if (auto* bonus = dynamic_cast<IBuyBonusPopup*>(again); bonus && !pack.booster)
      bonus->SetBonus(dynamic_cast<BonusSelectionButton*>(button.get()));
    else if (auto* booster = dynamic_cast<IBuyBoostersPopup*>(again); booster && pack.booster)
      booster->SetBooster(dynamic_cast<BuyBoosterButton*>(button.get()));
    // The popup opened again runs its own purchase with its own pressed flag, so this one ends
    // when that dialog does.
    co_await again->ExecuteDialog();
    co_return;
  }
  Play("GetCoins");
  {
    // The coins and the pack reach the disk together.
    StoredKeys::SaveTogether together;
    // Spending and storing stay inside the block of `together`. Moving either one out would allow
    // a save that holds one change without the other.
    coins->SpendCoins(pack.cost);
    if (popup) popup->Store(held + pack.amount);
    StoredKeys::Save();
  }
  // The button's number changes only after the total has been stored.
  if (popup) popup->ShowAmount(held + pack.amount);
  LumoraAnalytics::ItemSpent(pack.spent, pack.cost, LumoraAnalytics::TCBuyItem);
  LumoraAnalytics::ItemAcquired(false, pack.acquired, pack.amount, LumoraAnalytics::TCBuyItem);
  // Stays empty for a button of another kind; FlyIn tests for that before calling it.
  std::function<void()> particles;
  if (auto* b = dynamic_cast<BonusSelectionButton*>(button.get()))
    particles = [ref = eng::Ref<BonusSelectionButton>(b)] {
      // The callback runs after the flight, so it holds a reference and does nothing if the button
      // has gone by then.
      if (ref) ref->RunParticles();
    };
  else if (auto* c = dynamic_cast<BuyBoosterButton*>(button.get()))
    particles = [ref = eng::Ref<BuyBoosterButton>(c)] {
      if (ref) ref->RunParticles();
    };
  // The sprite and the start position were copied before the popup closed, so the flight does not
  // need the popup.
  co_await FlyIn(sprite, from, eng::Ref<eng::GameObject>(button->gameObject()), std::move(particles));
}

// ---------------------------------------------------------------- bonuses

BuyItemPopup::Pack BuyBonusPopup::PackOf(BonusType type) {
  // Amount and price are read again on each call, once to show the pack and once when buy is
  // pressed. The second reading is what gets charged.
  const GameConfiguration& c = Config();
  return {kBonusTemplate, false, Lookup(c.ingameBonusAmount, type), Lookup(c.ingameBonusCost, type),
          SinkResourceType::BonusBundle, AcquiredBonus(type)};
}

// Must be called before the buy button has any effect, as the popup has no item without it. A null
// button clears the link and leaves the texts as they were.
void BuyBonusPopup::SetBonus(BonusSelectionButton* button) {
  buyButton = button;
  if (!button) return;
  const BonusType type = button->bonusType;
  std::string name, description;
  switch (type) {
    case BonusType::ColorBomb:
      name = TranslatedText::GetColorBombBonusTitleText();
      description = TranslatedText::GetColorBombBonusDescriptionText();
      break;
    case BonusType::Bomb:
      name = TranslatedText::GetBombBonusTitleText();
      description = TranslatedText::GetBombBonusDescriptionText();
      break;
    case BonusType::Line:
      name = TranslatedText::GetLineBonusTitleText();
      description = TranslatedText::GetLineBonusDescriptionText();
      break;
  }
  FillPack(PackOf(type), economy_ui::RewardSprite(BonusPicture(type)), name, description);
}

void BuyBonusPopup::OnBuyButtonPressed() {
  // One popup starts one purchase: the flag is set before Buy runs, so a second press while the
  // popup is closing spends nothing more.
  if (actionStarted_ || !buyButton) return;
  actionStarted_ = true;
  Buy(eng::Ref<BuyItemPopup>(this), PackOf(buyButton->bonusType), eng::Ref<eng::Component>(buyButton.get())).Forget();
}

// These overrides pass Buy's steps on to the button's bonus. Without a button the count is 0 and
// the others do nothing.
int BuyBonusPopup::Held() const { return buyButton ? StoredKeys::Bonuses(buyButton->bonusType) : 0; }
void BuyBonusPopup::Store(int count) {
  if (buyButton) StoredKeys::SetBonuses(buyButton->bonusType, count);
}
void BuyBonusPopup::ShowAmount(int count) {
  if (buyButton) buyButton->UpdateAmount(count);
}
// Hands the same button to the new popup, which fills itself for the same bonus. An opened popup
// of another kind is left alone.
void BuyBonusPopup::Reopen(Popup* opened) {
  if (auto* p = dynamic_cast<IBuyBonusPopup*>(opened)) p->SetBonus(buyButton.get());
}
void BuyBonusPopup::RunParticles() {
  if (buyButton) buyButton->RunParticles();
}

// ---------------------------------------------------------------- boosters

BuyItemPopup::Pack BuyBoostersPopup::PackOf(BoosterType type) {
  // The true marks the pack as a booster, which makes Buy insist on a level scene.
  const GameConfiguration& c = Config();
  return {kBoosterTemplate, true, Lookup(c.ingameBoosterAmount, type), Lookup(c.ingameBoosterCost, type),
          SinkResourceType::BoosterBundle, AcquiredBooster(type)};
}

// Takes the button in the same way as SetBonus, but the item comes from its booster type and the
// picture from the board's icons.
void BuyBoostersPopup::SetBooster(BuyBoosterButton* button) {
  buyButton = button;
  if (!button) return;
  const BoosterType type = button->boosterType;
  std::string name, description;
  switch (type) {
    case BoosterType::Lollipop:
      name = TranslatedText::GetMalletTitleText();
      description = TranslatedText::GetMalletText();
      break;
    case BoosterType::Bomb:
      name = TranslatedText::GetBombTitleText();
      description = TranslatedText::GetBombText();
      break;
    case BoosterType::Switch:
      name = "Switch";
      description = "Switch two jewels.";
      break;
    case BoosterType::ColorBomb:
      name = "Color star";
      description = TranslatedText::GetColorBombText();
      break;
    case BoosterType::Cross:
      name = TranslatedText::GeCrossTitleText();
      description = TranslatedText::GetCrossText();
      break;
  }
  FillPack(PackOf(type), BoosterIconSprite(type), name, description);
}

void BuyBoostersPopup::OnBuyButtonPressed() {
  // The same guard as for bonuses: no button or an earlier press means no purchase.
  if (actionStarted_ || !buyButton) return;
  actionStarted_ = true;
  Buy(eng::Ref<BuyItemPopup>(this), PackOf(buyButton->boosterType), eng::Ref<eng::Component>(buyButton.get())).Forget();
}

int BuyBoostersPopup::Held() const { return buyButton ? StoredKeys::Boosters(buyButton->boosterType) : 0; }
void BuyBoostersPopup::Store(int count) {
  if (buyButton) StoredKeys::SetBoosters(buyButton->boosterType, count);
}
void BuyBoostersPopup::ShowAmount(int count) {
  if (buyButton) buyButton->UpdateAmount(count);
}
// Lets Buy bring back a booster popup for the same button after the coin shop.
void BuyBoostersPopup::Reopen(Popup* opened) {
  if (auto* p = dynamic_cast<IBuyBoostersPopup*>(opened)) p->SetBooster(buyButton.get());
}
void BuyBoostersPopup::RunParticles() {
  if (buyButton) buyButton->RunParticles();
}

// ---------------------------------------------------------------- templates

namespace {

// Lays out both popups. T must derive from BuyItemPopup for the fields set here, and `buy` names
// the method its buy button calls.
template <class T>
T* BuildBuyPopup(eng::GameObject* parent, const char* name, void (T::*buy)()) {
  using namespace economy_ui;
  const eng::Vec2 size{860, 1040};
  auto* p = PopupFrame<T>(parent, name, size, "");
  eng::GameObject* root = p->gameObject();
  // The frame is made with an empty title, and that text becomes the item's name. The frame must
  // therefore have a child called "Title" with a Text on it, since the result of the search is
  // used directly.
  p->nameText = root->transform()->Find("Title")->gameObject()->template GetComponent<eng::Text>();
  CloseButton(root, size, Call<Popup>(p, &Popup::Close));
  eng::Image* back = ui::Image("PictureBack", root, kDayCellSprite, {300, 300}, {0, 200});
  back->raycastTarget = false;
  p->image = ui::Image("Picture", root, "", {220, 220}, {0, 200});
  p->image->raycastTarget = false;
  // "x0" here and "0" for the cost are starting texts, replaced when FillPack runs.
  p->amountText = ui::Text("Amount", root, "x0", 64, {200, 80}, {110, 80}, kTitle, true);
  p->descriptionText = ui::Text("Description", root, "", 44, {740, 150}, {0, -60}, kBody);
  eng::GameObject* coinsRow = ui::Element("CoinsHeld", root, {400, 80}, {0, -190});
  ui::Image("Coin", coinsRow, kCoinSprite, {64, 64}, {-80, 0})->raycastTarget = false;
  // Filled by Start and not by FillPack, as it shows the player's coins and not the pack.
  p->numCoinsText = ui::Text("NumCoins", coinsRow, "0", 48, {240, 80}, {50, 0}, kBody, true);
  AnimatedButton* button = ui::Button("BuyButton", root, "", {460, 150}, {0, -350}, Call<T>(p, buy), "UI/Button", kGreen);
  ui::Image("Coin", button->gameObject(), kCoinSprite, {80, 80}, {-110, 0})->raycastTarget = false;
  p->costText = ui::Text("Cost", button->gameObject(), "0", 64, {260, 110}, {40, 0}, eng::Color::White(), true);
  return p;
}

}  // namespace

// Must run before a bonus button is tapped with none held, because that button looks for its
// template by name and only logs a warning when it is not registered.
void RegisterBuyItemPopups() {
  eng::Templates& t = eng::Engine::Get().templates();
  // The builder returns the component, so the lambda turns it into the game object that a template
  // hands back.
  t.Register(kBonusTemplate, [](eng::GameObject* parent) {
    return BuildBuyPopup<BuyBonusPopup>(parent, "BuyBonusPopup", &BuyBonusPopup::OnBuyButtonPressed)->gameObject();
  });
  t.Register(kBoosterTemplate, [](eng::GameObject* parent) {
    return BuildBuyPopup<BuyBoostersPopup>(parent, "BuyBoostersPopup", &BuyBoostersPopup::OnBuyButtonPressed)->gameObject();
  });
}
