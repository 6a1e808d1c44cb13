#include "flow/LevelPopups.h"

#include "board/api/GameManagerApi.h"
#include "board/look/BoardArt.h"
#include "board/model/GameConfiguration.h"
#include "engine/core/Engine.h"
#include "engine/json/EnumNames.h"
#include "engine/render/Animator.h"
#include "framework/AnimatedButton.h"
#include "framework/FrameworkAnimations.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "flow/RewardPopup.h"
#include "game/CoinsSystem.h"
#include "game/EconomyUi.h"
#include "game/MetaPopups.h"
#include "game/StoredKeys.h"

namespace {

const eng::Color kTitle = eng::Color::Rgb(90, 60, 140);
const eng::Color kBody = eng::Color::Rgb(70, 60, 100);
const eng::Color kGreen = eng::Color::Rgb(120, 220, 120);

// The common frame of the level popups: panel, title and the animator of popups.
template <class T>
T* Frame(eng::GameObject* parent, const char* name, eng::Vec2 size, const std::string& title) {
  RegisterFrameworkAnimations();
  eng::GameObject* root = ui::Element(name, parent, size);
  ui::Image("Background", root, "UI/Panel", size);
  ui::Text("Title", root, title, 72, {size.x - 80, 130}, {0, size.y / 2 - 110}, kTitle, true);
  root->AddComponent<eng::Animator>()->SetController("Popup");
  return root->AddComponent<T>();
}

// Buttons call their popup through a handle, so that a click after it went does nothing.
template <class P>
std::function<void()> Call(P* popup, void (P::*fn)()) {
  eng::Ref<P> ref(popup);
  return [ref, fn] {
    if (P* p = ref.get()) (p->*fn)();
  };
}

// The booster's shown name (the lollipop is the mallet).
std::string BoosterName(BoosterType type) {
  switch (type) {
    case BoosterType::Lollipop: return TranslatedText::GetMalletTitleText();
    case BoosterType::Bomb: return TranslatedText::GetBombTitleText();
    case BoosterType::Cross: return TranslatedText::GeCrossTitleText();
    case BoosterType::Switch:
    case BoosterType::ColorBomb: break;
  }
  return eng::NameOf(type);
}

}  // namespace

// ---------------------------------------------------------------- booster packs

int BuyBoostersPopup::Cost() const {
  IGameManager* gm = IGameManager::Get();
  if (!gm || !button_) return 100;
  auto it = gm->gameConfig().ingameBoosterCost.find(button_->boosterType);
  return it == gm->gameConfig().ingameBoosterCost.end() ? 100 : it->second;
}

int BuyBoostersPopup::Amount() const {
  IGameManager* gm = IGameManager::Get();
  if (!gm || !button_) return 1;
  auto it = gm->gameConfig().ingameBoosterAmount.find(button_->boosterType);
  return it == gm->gameConfig().ingameBoosterAmount.end() ? 1 : it->second;
}

void BuyBoostersPopup::SetBooster(BuyBoosterButton* button) {
  button_ = button;
  if (!button) return;
  if (icon) icon->SetSprite(BoosterIconSprite(button->boosterType));
  if (offerText)
    offerText->SetText(TranslatedText::GetBoosterOfferText(Amount(), BoosterName(button->boosterType), Cost()));
  if (coinsText) coinsText->SetText(TranslatedText::GetCoinsHeldText(StoredKeys::Coins()));
}

void BuyBoostersPopup::OnBuyPressed() {
  BuyBoosterButton* button = button_.get();
  if (!button || isClosing()) return;
  CoinsSystem* coins = CoinsSystem::Get();
  if (!coins || !coins->TrySpendCoins(Cost())) {
    if (coinsText) coinsText->SetText(TranslatedText::GetNotEnoughCoinsText(StoredKeys::Coins()));
    return;
  }
  const BoosterType type = button->boosterType;
  const int held = std::max(0, StoredKeys::Boosters(type)) + Amount();
  StoredKeys::SetBoosters(type, held);
  StoredKeys::Save();
  button->UpdateAmount(held);
  button->RunParticles();
  Close();
}

// ---------------------------------------------------------------- templates

void RegisterLevelPopups() {
  RegisterRewardPopup();
  RegisterEconomyPopups();
  RegisterEndGamePopups();
  RegisterWinPopup();
  RegisterNoMovesOrTimePopup();
  RegisterMetaPopups();
  eng::Templates& t = eng::Engine::Get().templates();
  t.Register("Popups/BuyBoostersPopup", [](eng::GameObject* parent) {
    auto* p = Frame<BuyBoostersPopup>(parent, "BuyBoostersPopup", {860, 900}, TranslatedText::GetBoosterTitleText());
    p->icon = ui::Image("Icon", p->gameObject(), BoosterIconSprite(BoosterType::Lollipop), {200, 200}, {0, 170});
    p->icon->raycastTarget = false;
    p->offerText = ui::Text("Offer", p->gameObject(), "", 54, {760, 120}, {0, 0}, kBody, true);
    p->coinsText = ui::Text("Coins", p->gameObject(), "", 46, {760, 90}, {0, -90}, kBody);
    ui::Button("BuyButton", p->gameObject(), TranslatedText::GetBuyText(), {460, 150}, {0, -270}, Call<BuyBoostersPopup>(p, &BuyBoostersPopup::OnBuyPressed),
               "UI/Button", kGreen);
    return p->gameObject();
  });
}
