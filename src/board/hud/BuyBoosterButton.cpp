/*
 * Turns a tap on a booster button into one of two outcomes: a held booster is armed on the level
 * scene, and an empty stock opens the purchase popup. Counts are read from the game manager on
 * demand, so the badge follows a change only when UpdateAmount is called.
 */
#include "board/hud/BuyBoosterButton.h"

#include <exception>

#include "board/api/GameManagerApi.h"
#include "board/api/LevelSceneApi.h"
#include "board/look/BoardArt.h"
#include "framework/BaseScene.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "framework/AnimatedButton.h"
#include "framework/UiBuilder.h"

int BuyBoosterButton::HeldCount(BoosterType type) {
  IGameManager* gm = IGameManager::Get();
  return gm ? gm->GetBoosterCount(type) : 0;
}

void BuyBoosterButton::OnButtonPressed() {
  BaseScene* scene = gameScene.get();
  // The cast gives null both for a missing scene and for one that is no level scene; either way
  // the tap is ignored.
  auto* level = dynamic_cast<ILevelScene*>(scene);
  if (!level) return;
  // Tested before the count, so that the end bonus blocks the purchase popup as well as arming.
  if (level->IsAwardingBonus()) return;
  if (HeldCount(boosterType) > 0) {
    level->EnableBoosterMode(this);
    return;
  }
  OpenBuyPopup(eng::Ref<BaseScene>(scene), eng::Ref<BuyBoosterButton>(this)).Forget();
}

// Scene and button come as references held by value, because either may be destroyed while the
// popup is still opening; the button is tested again after the wait.
eng::Task<void> BuyBoosterButton::OpenBuyPopup(eng::Ref<BaseScene> scene, eng::Ref<BuyBoosterButton> button) {
  if (!scene) co_return;
  std::string name = kBuyPopup;
  IBuyBoostersPopup* popup = nullptr;
  try {
    popup = co_await scene->OpenPopupAsync<IBuyBoostersPopup>(name, true);
  } catch (const std::exception& e) {
    // Without the shop the tap simply does nothing more.
    eng::log::Warn("the booster purchase popup did not open: {}", e.what());
    co_return;
  }
  if (popup && button) popup->SetBooster(button.get());
}

// Exactly one badge shows: 3 gives the number, 0 gives the plus sign and leaves the old number
// text untouched.
void BuyBoosterButton::UpdateAmount(int amount) {
  const bool none = amount == 0;
  if (eng::GameObject* g = amountGroup.get()) g->SetActive(!none);
  if (eng::GameObject* g = moreGroup.get()) g->SetActive(none);
  if (!none)
    if (eng::Text* t = amountText.get()) t->SetText(std::to_string(amount));
}

void BuyBoosterButton::RunParticles() {
  if (eng::ParticleSystem* p = particles.get()) p->Play(true);
}

BuyBoosterButton* BuyBoosterButton::Create(eng::GameObject* parent, BoosterType type, BaseScene* scene,
                                           eng::Vec2 position, eng::Vec2 size) {
  AnimatedButton* button =
      ui::Button("Booster" + eng::NameOf(type), parent, "", size, position, nullptr, "UI/Button");
  eng::GameObject* go = button->gameObject();
  auto* b = go->AddComponent<BuyBoosterButton>();
  b->boosterType = type;
  b->gameScene = scene;
  ui::Image("Icon", go, BoosterIconSprite(type), {size.x * 0.7f, size.y * 0.7f});
  const eng::Vec2 badgeSize{size.x * 0.4f, size.y * 0.4f};
  // With a size of 200 x 200 the badge is 80 x 80, centred at (72, -72) from the button's middle.
  // Both badges share this spot.
  const eng::Vec2 badgeAt{size.x * 0.36f, -size.y * 0.36f};
  eng::GameObject* amount = ui::Element("AmountGroup", go, badgeSize, badgeAt);
  ui::Image("Badge", amount, "UI/Button", badgeSize, {}, eng::Color::Rgb(90, 60, 160));
  b->amountText = ui::Text("Amount", amount, "0", static_cast<int>(badgeSize.y * 0.6f), badgeSize, {},
                           eng::Color::White(), true);
  b->amountGroup = amount;
  eng::GameObject* more = ui::Element("MoreGroup", go, badgeSize, badgeAt);
  ui::Image("Badge", more, "UI/Button", badgeSize, {}, eng::Color::Rgb(90, 190, 90));
  ui::Text("More", more, "+", static_cast<int>(badgeSize.y * 0.8f), badgeSize, {}, eng::Color::White(), true);
  b->moreGroup = more;
  eng::Ref<BuyBoosterButton> ref(b);
  button->onClick.AddListener([ref] {
    if (ref) ref->OnButtonPressed();
  });
  // Both badge groups exist by now, so this first update hides one of them and replaces the
  // initial "0".
  b->UpdateAmount(HeldCount(type));
  return b;
}
