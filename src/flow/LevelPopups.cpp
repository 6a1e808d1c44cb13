#include "flow/LevelPopups.h"

#include "board/turn/GameBoard.h"
#include "board/api/GameManagerApi.h"
#include "board/scene/GameScene.h"
#include "board/hud/GoalUiElement.h"
#include "board/hud/HudBuilder.h"
#include "board/model/Level.h"
#include "board/look/BoardArt.h"
#include "engine/core/Engine.h"
#include "engine/json/EnumNames.h"
#include "engine/render/Animator.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/AnimatedButton.h"
#include "framework/FrameworkAnimations.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "flow/RewardPopup.h"
#include "game/CoinsSystem.h"
#include "game/EconomyUi.h"
#include "game/StoredKeys.h"

namespace {

const eng::Color kTitle = eng::Color::Rgb(90, 60, 140);
const eng::Color kBody = eng::Color::Rgb(70, 60, 100);
const eng::Color kGreen = eng::Color::Rgb(120, 220, 120);
const eng::Color kOrange = eng::Color::Rgb(255, 170, 70);

// A row of goal widgets laid out side by side.
eng::GameObject* GoalRow(eng::GameObject* parent, eng::Vec2 at) {
  eng::GameObject* row = ui::Element("Goals", parent, {760, 220}, at);
  auto* layout = row->AddComponent<eng::HorizontalLayoutGroup>();
  layout->spacing = 24;
  layout->childAlignment = eng::TextAnchor::MiddleCenter;
  return row;
}

// The label of a button or the text of an element.
eng::Text* LabelOf(eng::Transform* t) { return t ? t->gameObject()->GetComponentInChildren<eng::Text>() : nullptr; }

void ClearChildren(eng::GameObject* parent) {
  if (!parent) return;
  while (parent->transform()->childCount() > 0) {
    eng::GameObject* child = parent->transform()->GetChild(0)->gameObject();
    child->transform()->SetParent(nullptr, false);
    eng::GameObject::Destroy(child);
  }
}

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

// The level number at `top`, the goals under it, then the score.
void FillEndGame(EndGamePopup* p, eng::GameObject* root, float top) {
  p->levelText = ui::Text("Level", root, "", 60, {700, 80}, {0, top}, kBody, true);
  p->goalsParent = GoalRow(root, {0, top - 160});
  p->scoreText = ui::Text("Score", root, "", 56, {700, 80}, {0, top - 300}, kBody);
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

// ---------------------------------------------------------------- end of a level

GameScene* EndGamePopup::Scene() const { return dynamic_cast<GameScene*>(parentScene.get()); }

void EndGamePopup::SetLevel(int level) {
  if (levelText) levelText->SetText(TranslatedText::GetLevelText() + " " + std::to_string(level));
}

void EndGamePopup::SetScore(int score) {
  if (scoreText) scoreText->SetText(TranslatedText::GetScoreText() + " " + std::to_string(score));
}

void EndGamePopup::SetGoals(eng::GameObject* group) {
  eng::GameObject* parent = goalsParent.get();
  if (!group || !parent) return;
  ClearChildren(parent);
  for (GoalUiElement* source : group->GetComponentsInChildren<GoalUiElement>()) {
    eng::GameObject* copy = BuildGoalUiElement(parent);
    if (auto* widget = copy ? copy->GetComponent<GoalUiElement>() : nullptr) {
      widget->CopyFrom(*source);
      widget->SetCompletedTick(source->isCompleted);
    }
  }
}

void WinPopup::SetStars(int starsCount) {
  shownStars = std::clamp(starsCount, 0, 3);
  for (size_t i = 0; i < stars.size(); ++i)
    if (stars[i]) stars[i]->SetSprite(static_cast<int>(i) < shownStars ? "UI/StarOn" : "UI/StarOff");
}

void WinPopup::OnNextPressed() {
  GameScene* scene = Scene();
  IGameManager* gm = IGameManager::Get();
  // After the last level there is no next one: the player replays the one just won.
  if (gm && !Level::Exists(gm->lastSelectedLevel())) gm->SetLastSelectedLevel(gm->lastSelectedLevel() - 1);
  Close();
  if (scene) scene->RestartGame().Forget();
}

void WinPopup::OnReplayPressed() {
  GameScene* scene = Scene();
  IGameManager* gm = IGameManager::Get();
  if (gm && scene && scene->level) gm->SetLastSelectedLevel(scene->level->id);
  Close();
  if (scene) scene->RestartGame().Forget();
}

void LosePopup::OnReplayPressed() {
  GameScene* scene = Scene();
  Close();
  if (scene) scene->RestartGame().Forget();
}

// ---------------------------------------------------------------- out of moves

void NoMovesOrTimePopup::SetGameScene(GameScene* scene) {
  scene_ = scene;
  IGameManager* gm = IGameManager::Get();
  const int moves = gm ? gm->gameConfig().numExtraMoves : 5;
  if (offerText) offerText->SetText(TranslatedText::GetPlayOnWithMoreMovesText(moves));
}

void NoMovesOrTimePopup::OnContinuePressed() {
  if (done_) return;
  done_ = true;
  IGameManager* gm = IGameManager::Get();
  const int moves = gm ? gm->gameConfig().numExtraMoves : 5;
  GameScene* scene = scene_.get();
  Close();
  if (scene) {
    ++scene->extraMovesUsedIndex;
    scene->Continue(moves);
  }
}

void NoMovesOrTimePopup::OnGiveUpPressed() {
  if (done_) return;
  done_ = true;
  GameScene* scene = scene_.get();
  Close();
  if (scene) scene->OpenLosePopup().Forget();
}

// ---------------------------------------------------------------- goals at level start

void LevelGoalsPopup::SetGoals(const Level& level) {
  if (titleText) titleText->SetText(TranslatedText::GetLevelText() + " " + std::to_string(level.id));
  eng::GameObject* parent = goalsParent.get();
  if (!parent) return;
  ClearChildren(parent);
  for (const auto& goal : level.goals) {
    if (dynamic_cast<const ReachScoreGoal*>(goal.get())) {
      ui::Text("ScoreGoal", parent,
               TranslatedText::GetReachPointsText(static_cast<const ReachScoreGoal*>(goal.get())->score), 48,
               {560, 200}, {}, kBody, true);
      continue;
    }
    eng::GameObject* w = BuildGoalUiElement(parent);
    if (auto* widget = w ? w->GetComponent<GoalUiElement>() : nullptr) widget->Fill(goal.get(), level);
  }
}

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
  eng::Templates& t = eng::Engine::Get().templates();
  t.Register("Popups/LevelGoalsPopup", [](eng::GameObject* parent) {
    auto* p = Frame<LevelGoalsPopup>(parent, "LevelGoalsPopup", {860, 620}, TranslatedText::GetLevelText());
    p->titleText = p->gameObject()->transform()->Find("Title")->gameObject()->GetComponent<eng::Text>();
    ui::Text("Hint", p->gameObject(), TranslatedText::GetYourGoalsText(), 52, {700, 80}, {0, 110}, kBody);
    p->goalsParent = GoalRow(p->gameObject(), {0, -80});
    return p->gameObject();
  });
  t.Register("Popups/WinPopup", [](eng::GameObject* parent) {
    auto* p = Frame<WinPopup>(parent, "WinPopup", {900, 1100}, TranslatedText::GetLevelCompleteText());
    eng::GameObject* root = p->gameObject();
    FillEndGame(p, root, 130);
    for (int i = 0; i < 3; ++i)
      p->stars.emplace_back(ui::Image("Star" + std::to_string(i), root, "UI/StarOff", {170, 170},
                                      {(i - 1) * 200.f, i == 1 ? 275.f : 250.f}));
    ui::Button("NextButton", root, TranslatedText::GetNextLevelText(), {680, 150}, {0, -300}, Call<WinPopup>(p, &WinPopup::OnNextPressed),
               "UI/Button", kGreen);
    ui::Button("ReplayButton", root, TranslatedText::GetReplayText(), {420, 130}, {0, -450}, Call<WinPopup>(p, &WinPopup::OnReplayPressed));
    return root;
  });
  t.Register("Popups/LosePopup", [](eng::GameObject* parent) {
    auto* p = Frame<LosePopup>(parent, "LosePopup", {900, 900}, TranslatedText::GetLevelFailedText());
    FillEndGame(p, p->gameObject(), 200);
    ui::Button("ReplayButton", p->gameObject(), TranslatedText::GetTryAgainText(), {520, 150}, {0, -300},
               Call<LosePopup>(p, &LosePopup::OnReplayPressed), "UI/Button", kGreen);
    return p->gameObject();
  });
  t.Register("Popups/NoMovesOrTimePopup", [](eng::GameObject* parent) {
    auto* p = Frame<NoMovesOrTimePopup>(parent, "NoMovesOrTimePopup", {900, 820}, TranslatedText::GetOutOfMovesText());
    eng::GameObject* root = p->gameObject();
    // A size at which every language's title keeps to one line.
    LabelOf(root->transform()->Find("Title"))->SetFontSize(76);
    p->offerText = ui::Text("Offer", root, "", 54, {760, 200}, {0, 90}, kBody);
    ui::Button("ContinueButton", root, TranslatedText::GetContinueText(), {600, 150}, {0, -130},
               Call<NoMovesOrTimePopup>(p, &NoMovesOrTimePopup::OnContinuePressed), "UI/Button", kGreen);
    ui::Button("GiveUpButton", root, TranslatedText::GetGiveUpText(), {420, 130}, {0, -290},
               Call<NoMovesOrTimePopup>(p, &NoMovesOrTimePopup::OnGiveUpPressed), "UI/Button", kOrange);
    return root;
  });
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
