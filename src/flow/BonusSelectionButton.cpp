/*
 * Runs a bonus toggle whose choice lives in the game manager, not in the button, so a rebuilt
 * button can show it again. Create builds the parts and sets the bonus type, Start draws the state
 * from the manager and the stored level, and a tap goes through Switch into a coroutine. That
 * coroutine either flips the manager's flag and redraws, or opens the purchase popup and hands it
 * this button. The popup can later call back with a new amount and the particles.
 */
#include "flow/BonusSelectionButton.h"

#include "board/model/GameConfiguration.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "framework/AnimatedButton.h"
#include "framework/BaseScene.h"
#include "framework/UiBuilder.h"
#include "game/EconomyUi.h"
#include "game/MetaArt.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

namespace {

// A value without a case of its own also ends at the colour bomb picture.
RewardPopupItemType PictureOf(BonusType type) {
  switch (type) {
    case BonusType::Line: return RewardPopupItemType::LineBonus;
    case BonusType::Bomb: return RewardPopupItemType::BombBonus;
    case BonusType::ColorBomb: break;
  }
  return RewardPopupItemType::ColorBombBonus;
}

int BonusCount(BonusType type) {
  ZiraziRoravManager* manager = ZiraziRoravManager::instance.get();
  return manager ? manager->GetBonusesCount(type) : 0;
}

void Show(const eng::Ref<eng::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// The badge is found as the parent of the count text, so hiding it hides the number and its
// background together. Moving the text to another parent would change what gets hidden.
eng::GameObject* BadgeOf(const eng::Ref<eng::Text>& count) {
  if (!count) return nullptr;
  eng::Transform* parent = count->transform()->parent();
  return parent ? parent->gameObject() : nullptr;
}

}  // namespace

// Without a configuration the button counts as locked. With a start level of 8, a next level of 7
// is locked and 8 is open.
bool BonusSelectionButton::Locked() const {
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  return !config || StoredKeys::NextLevel() < config->bonusesTutorialLevel;
}

void BonusSelectionButton::Start() {
  const bool locked = Locked();
  Show(lockIcon, locked);
  Show(spriteObject, !locked);
  if (eng::GameObject* badge = BadgeOf(countText)) badge->SetActive(!locked);
  const int count = BonusCount(bonusType);
  if (countText) countText->SetText(std::to_string(count));
  // The button shows the bonus ticked when it still is (a replay keeps the choice).
  ZiraziRoravManager* manager = ZiraziRoravManager::instance.get();
  // The selection is indexed by the enum's value. A locked bonus is not shown ticked even if its
  // flag is set.
  const bool selected = !locked && manager && manager->bonusSelection()[static_cast<size_t>(bonusType)];
  Show(checkbox, selected);
  Show(selectedBack, selected);
  // The tick and the badge share the lower right corner, so the badge turned on above is hidden
  // again for a ticked bonus.
  if (selected)
    if (eng::GameObject* badge = BadgeOf(countText)) badge->SetActive(false);
  Show(plusIcon, !locked && count <= 0);
}

void BonusSelectionButton::ShowSelected(bool selected) {
  Show(checkbox, selected);
  Show(selectedBack, selected);
  if (eng::GameObject* badge = BadgeOf(countText)) badge->SetActive(!selected);
}

// The coroutine gets a reference to the button rather than relying on `this`, because the button
// can be destroyed while the popup is open.
void BonusSelectionButton::Switch() { SwitchAsync(eng::Ref<BonusSelectionButton>(this)).Forget(); }

eng::Task<void> BonusSelectionButton::SwitchAsync(eng::Ref<BonusSelectionButton> self) {
  if (!self || self->Locked()) co_return;
  ZiraziRoravManager* manager = ZiraziRoravManager::instance.get();
  if (!manager) co_return;
  const auto index = static_cast<size_t>(self->bonusType);
  // With none held, this branch leaves the selection alone and ends the tap, whether or not a
  // popup opens.
  if (manager->GetBonusesCount(self->bonusType) <= 0) {
    BaseScene* scene = self->parentScene.get();
    if (!scene || !eng::Engine::Get().templates().Has(kBuyPopup)) {
      eng::log::Warn("bonus button: no purchase popup \"{}\" to open", kBuyPopup);
      co_return;
    }
    IBuyBonusPopup* popup = co_await scene->OpenPopupAsync<IBuyBonusPopup>(kBuyPopup, true);
    // The button may have gone during the wait, and the opened object may not be a bonus popup, so
    // both are tested again.
    if (!self || !popup) co_return;
    // The popup gets its button before the dialog runs, since its texts, price and buy action
    // depend on it.
    popup->SetBonus(self.get());
    if (auto* dialog = dynamic_cast<Popup*>(popup)) co_await dialog->ExecuteDialog();
    co_return;
  }
  // This refers to the manager's own flag, so the flip is kept there without a separate write.
  bool& selected = manager->bonusSelection()[index];
  selected = !selected;
  self->ShowSelected(selected);
}

void BonusSelectionButton::UpdateAmount() { UpdateAmount(BonusCount(bonusType)); }

void BonusSelectionButton::UpdateAmount(int amount) {
  if (countText) countText->SetText(std::to_string(amount));
  Show(plusIcon, false);
}

void BonusSelectionButton::RunParticles() {
  // Two yoyo loops of 0.15 seconds grow the picture to 1.25 and bring it back, 0.3 seconds in all.
  if (spriteObject) eng::ScaleTo(spriteObject->transform(), 1.25f, 0.15f).SetLoops(2, eng::LoopType::Yoyo);
}

BonusSelectionButton* BonusSelectionButton::Create(eng::GameObject* parent, BonusType type, eng::Vec2 position) {
  using namespace economy_ui;
  meta_art::Register();
  eng::BuildScope scope;  // the fields are set before the button wakes
  eng::GameObject* root = ui::Element("BonusSelectionButton" + std::to_string(static_cast<int>(type)), parent,
                                      {200, 200}, position);
  auto* button = root->AddComponent<BonusSelectionButton>();
  button->bonusType = type;
  // This is the one part meant to take taps. The pictures laid over it have their raycast targets
  // off, so a tap anywhere on the toggle reaches it.
  ui::Button("Tap", root, "", {190, 190}, {}, Call<BonusSelectionButton>(button, &BonusSelectionButton::Switch),
             kDayCellSprite);
  eng::Image* back = ui::Image("SelectedBack", root, kDayCellActiveSprite, {190, 190});
  back->raycastTarget = false;
  button->selectedBack = back->gameObject();
  eng::Image* picture = ui::Image("Sprite", root, RewardSprite(PictureOf(type)), {130, 130}, {0, 8});
  picture->raycastTarget = false;
  button->spriteObject = picture->gameObject();
  eng::Image* badge = ui::Image("CountBadge", root, "UI/White", {76, 56}, {62, -66}, eng::Color::Rgb(90, 60, 140));
  badge->raycastTarget = false;
  button->countText = ui::Text("Count", badge->gameObject(), "0", 40, {76, 56}, {}, eng::Color::White(), true);
  eng::Image* plus = ui::Image("Plus", root, meta_art::kPlus, {70, 70}, {62, 62});
  plus->raycastTarget = false;
  button->plusIcon = plus->gameObject();
  eng::Image* tick = ui::Image("Checkbox", root, kTickSprite, {80, 80}, {62, -62});
  tick->raycastTarget = false;
  button->checkbox = tick->gameObject();
  eng::Image* lock = ui::Image("Lock", root, meta_art::kLock, {110, 110});
  lock->raycastTarget = false;
  button->lockIcon = lock->gameObject();
  return button;
}
