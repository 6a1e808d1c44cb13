/*
 * Runs the popups shown when a level ends or starts. RegisterEndGamePopups stores one builder for
 * each popup it names; a builder creates the widgets and fills the popup's references, and
 * SetLevel and SetGoals write into them later, passing over a reference that is empty. On the lose
 * popup the repeat button replays directly or asks for an interstitial, whose events lead back to
 * OnReplayButtonPressed. Replay and close share the flag actionStarted, so whichever comes first
 * shuts out the other.
 */
#include "flow/EndGamePopup.h"

#include "board/api/GameManagerApi.h"
#include "board/api/LiveEventsApi.h"
#include "board/hud/GoalUiElement.h"
#include "board/hud/HudBuilder.h"
#include "board/model/GameConfiguration.h"
#include "board/model/Goal.h"
#include "board/model/Level.h"
#include "board/scene/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/services/Ads.h"
#include "engine/services/Services.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/AnimatedButton.h"
#include "framework/StateManager.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "flow/BonusSelectionButton.h"
#include "flow/InterstitialPacing.h"
#include "game/EconomyUi.h"
#include "game/LumoraAnalytics.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

namespace {

// Takes child 0 until none is left. Detaching before Destroy makes the child count drop at once,
// so the loop ends without depending on when Destroy takes effect, and a layout group on the
// parent no longer counts the old child.
void ClearChildren(eng::GameObject* parent) {
  while (parent->transform()->childCount() > 0) {
    eng::GameObject* child = parent->transform()->GetChild(0)->gameObject();
    child->transform()->SetParent(nullptr, false);
    eng::GameObject::Destroy(child);
  }
}

eng::GameObject* GoalRow(eng::GameObject* parent, eng::Vec2 at) {
  eng::GameObject* row = ui::Element("Goals", parent, {760, 170}, at);
  auto* layout = row->AddComponent<eng::HorizontalLayoutGroup>();
  layout->spacing = 28;
  layout->childAlignment = eng::TextAnchor::MiddleCenter;
  return row;
}

}  // namespace

// ---------------------------------------------------------------- the end popups' base

GameScene* EndGamePopup::Scene() const { return dynamic_cast<GameScene*>(parentScene.get()); }

void EndGamePopup::SetLevel(int level) {
  if (levelText) levelText->SetText("Level " + std::to_string(level));
}

// Replaces the copies of an earlier call, so calling it twice does not double the row. With no
// target or no source it returns before clearing, and whatever was there stays.
void EndGamePopup::SetGoals(eng::GameObject* group) {
  eng::GameObject* parent = goalGroup.get();
  if (!parent || !group) return;
  ClearChildren(parent);
  for (GoalUiElement* source : group->GetComponentsInChildren<GoalUiElement>()) {
    eng::GameObject* copy = BuildGoalUiElement(parent);
    if (auto* widget = copy ? copy->GetComponent<GoalUiElement>() : nullptr) {
      widget->CopyFrom(*source);
      // The mark follows the source's isCompleted at the moment of this call; a goal whose state
      // changes afterwards needs another SetGoals.
      widget->SetCompletedTick(source->isCompleted);
    }
  }
}

// The single entry to the replay for the button and the ad events. The flag is set before
// ReplayGame runs, so a second event, say a show failure after a show success, stops here.
void EndGamePopup::OnReplayButtonPressed() {
  if (actionStarted) return;
  actionStarted = true;
  ReplayGame();
}

void EndGamePopup::ReplayGame() {
  GameScene* scene = Scene();
  if (!scene) return;  // the guard stays set: this popup's replay stays inert
  // The level just played, also after a win moved the selection on to the next one.
  if (IGameManager* gm = IGameManager::Get(); gm && scene->level) gm->SetLastSelectedLevel(scene->level->id);
  // The restart is not awaited: it is started on the scene and the popup closes right after, so
  // nothing below may rely on the restart having finished.
  scene->RestartGame().Forget();
  Close();
}

// ---------------------------------------------------------------- lose popup

void LosePopup::Start() {
  // Create is given just the root, the bonus type and a position, so the buttons get their scene
  // here, once the popup has its own.
  for (auto& button : bonusSelectionButtons)
    if (button) button->parentScene = parentScene;
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  // With winStreakStartLevel at 10, a stored next level of 9 hides the streak row and reports no
  // loss, while 10 goes on below. A missing configuration is treated like a level before the
  // start.
  if (!config || StoredKeys::NextLevel() < config->winStreakStartLevel) {
    if (emptyWinStreak) emptyWinStreak->SetActive(false);
    return;
  }
  // Done as the popup starts and not on a button press, so the streak is already updated whether
  // the player replays or leaves.
  if (IGameManager* gm = IGameManager::Get()) gm->UpdateWinStreakStep(true);
  if (ILiveEvents* events = ILiveEvents::Get()) events->OnWinStreakLost();
}

void LosePopup::OnRepeatButtonPressed() {
  if (actionStarted) return;
  IGameManager* gm = IGameManager::Get();
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  // Without a game manager the level is 0, which the pacing rule turns down as an even number, so
  // the replay runs without an ad.
  const int level = gm ? gm->lastSelectedLevel() : 0;
  // The rule stores the level when it answers true. A second press while the ad is still loading
  // therefore gets false for the same level and replays at once.
  if (!config || !pacing::InterstitialBeforeReplay(level, *config)) {
    OnReplayButtonPressed();
    return;
  }
  eng::Ads& ads = eng::Services::Get().ads();
  // The handlers are subscribed once per popup and before the ad is shown or loaded, so its answer
  // finds them in place.
  if (!showAds) {
    showAds = true;
    // The service delivers its events through the main-thread queue, on the frame loop.
    eng::Ref<LosePopup> self(this);
    // Each handler holds a Ref and tests it, because the popup may be gone by the time the queued
    // event is delivered.
    loadFailed_ = ads.interstitialLoadFailed.Subscribe([self](const eng::AdError&) {
      if (self) self->InterstitialAdLoadFailedEvent();
    });
    showSucceeded_ = ads.interstitialShowSucceeded.Subscribe([self](const eng::AdInfo&) {
      if (self) self->InterstitialAdShowSucceededEvent();
    });
    showFailed_ = ads.interstitialShowFailed.Subscribe([self](const eng::AdError&) {
      if (self) self->InterstitialAdShowFailedEvent();
    });
    ready_ = ads.interstitialReady.Subscribe([self](const eng::AdInfo&) {
      if (self) self->InterstitialAdReadyEvent();
    });
  }
  if (ads.IsInterstitialReady())
    ads.ShowInterstitial();
  else
    ads.LoadInterstitial();
}

// A failed load, a failed show and a successful show all end in the same replay, so an ad that
// cannot run does not hold the player back.
void LosePopup::InterstitialAdLoadFailedEvent() { OnReplayButtonPressed(); }
void LosePopup::InterstitialAdShowSucceededEvent() { OnReplayButtonPressed(); }
void LosePopup::InterstitialAdShowFailedEvent() { OnReplayButtonPressed(); }
// Continues the branch of OnRepeatButtonPressed that had to load first: the ad is shown once it is
// ready, and the show events then start the replay.
void LosePopup::InterstitialAdReadyEvent() {
  // Only while the replay still waits for it.
  if (!actionStarted) eng::Services::Get().ads().ShowInterstitial();
}

void LosePopup::CloseButtonPressed() {
  // One guard for both buttons: a replay under way keeps the popup from closing to the map.
  if (actionSt || actionStarted) return;
  // Setting both flags also stops the replay path: an ad event that arrives after the close finds
  // actionStarted set and neither shows an ad nor restarts the level.
  actionSt = actionStarted = true;
  if (StateManager* states = StateManager::Instance.get()) states->ChangeState("levels").Forget();
  CloseToMenu();
}

void LosePopup::CloseToMenu() {
  // The qualified call goes straight to the base version, without virtual dispatch.
  Popup::Close();
  LumoraAnalytics::SendBackToMenu(LumoraAnalytics::TCOutOfMoves);
}

// ---------------------------------------------------------------- goals at level start

void LevelGoalsPopup::SetGoals(const Level& level) {
  // Score goals get no widget in the row. The first one found supplies the number, and further
  // ones are skipped.
  const ReachScoreGoal* score = nullptr;
  if (eng::GameObject* parent = goalGroup.get()) ClearChildren(parent);
  for (const auto& goal : level.goals) {
    if (auto* s = dynamic_cast<const ReachScoreGoal*>(goal.get())) {
      if (!score) score = s;
      continue;
    }
    if (!goalGroup) continue;
    eng::GameObject* w = BuildGoalUiElement(goalGroup.get());
    if (auto* widget = w ? w->GetComponent<GoalUiElement>() : nullptr) widget->Fill(goal.get(), level);
  }
  // Score alone gives only = true and the large item; score with one other goal gives false and
  // the small line. Without a score goal it is false too, and both score displays are hidden.
  const bool only = score && level.goals.size() == 1;
  if (scoreGoalGroup) scoreGoalGroup->SetActive(score && !only);
  if (scoreGoalOnlyItem) scoreGoalOnlyItem->SetActive(only);
  if (score && only && scoreGoalOnlyItemText) scoreGoalOnlyItemText->SetText(std::to_string(score->score));
  if (score && !only && scoreGoalAmountText) scoreGoalAmountText->SetText(std::to_string(score->score));
}

// ---------------------------------------------------------------- templates

namespace end_popups {
// The title starts empty until SetLevel fills it. The goal row sits 140 below it: the lose popup
// passes 400, which puts the row at 260.
void AddLevelTitleAndGoals(EndGamePopup* popup, eng::GameObject* root, float y) {
  popup->levelText = ui::Text("Level", root, "", 60, {700, 80}, {0, y}, economy_ui::kBody, true);
  popup->goalGroup = GoalRow(root, {0, y - 140});
}
}  // namespace end_popups

// Run this before either popup is opened by name. The lambdas only build the widgets; the level's
// own values come later through the setters.
void RegisterEndGamePopups() {
  using namespace economy_ui;
  eng::Templates& t = eng::Engine::Get().templates();
  t.Register("Popups/LosePopup", [](eng::GameObject* parent) {
    const eng::Vec2 size{920, 1260};
    auto* p = PopupFrame<LosePopup>(parent, "LosePopup", size, TranslatedText::GetLevelFailedText());
    eng::GameObject* root = p->gameObject();
    FitTitle(root, size.x);
    // The cross is bound to CloseButtonPressed and not to a plain close, so that it also switches
    // to the map and respects a replay under way.
    CloseButton(root, size, Call<LosePopup>(p, &LosePopup::CloseButtonPressed));
    end_popups::AddLevelTitleAndGoals(p, root, 400);
    // The streak back at its start: its flame, greyed, with a word.
    eng::GameObject* streak = ui::Element("EmptyWinStreak", root, {760, 120}, {0, 90});
    eng::Image* flame = ui::Image("Icon", streak, WinStreakIconSprite(0), {110, 110}, {-280, 0}, eng::Color(1, 1, 1, 0.55f));
    flame->raycastTarget = false;
    TranslatedText::Translate(ui::Text("Text", streak, "Your win streak starts again", 44, {560, 110}, {60, 0}, kBody, true,
                                       eng::TextAnchor::MiddleLeft),
                              "Ta série de victoires recommence", "Deine Siegesserie beginnt von vorn",
                              "Серия побед начнётся заново", "Tu racha de victorias vuelve a empezar");
    // Start hides this row through the reference when the streak does not apply yet.
    p->emptyWinStreak = streak;
    TranslatedText::Translate(ui::Text("BonusesHint", root, "Take bonuses for the next try", 42, {800, 70}, {0, -30}, kBody),
                              "Prends des bonus pour le prochain essai", "Nimm Boni für den nächsten Versuch",
                              "Возьми бонусы на следующую попытку", "Lleva bonos para el próximo intento");
    const BonusType bonuses[] = {BonusType::Line, BonusType::Bomb, BonusType::ColorBomb};
    // The factor (i - 1) * 230 places the three buttons at x = -230, 0 and 230, centred on the
    // popup.
    for (int i = 0; i < 3; ++i)
      p->bonusSelectionButtons.emplace_back(BonusSelectionButton::Create(root, bonuses[i], {(i - 1) * 230.f, -170}));
    AnimatedButton* repeatButton = ui::Button("RepeatButton", root, TranslatedText::GetTryAgainText(), {560, 150}, {0, -430},
               Call<LosePopup>(p, &LosePopup::OnRepeatButtonPressed), "UI/Button", kGreen);
    // The caption's length changes with the language; 500 keeps it inside the button's width of
    // 560.
    FitOnOneLine(repeatButton->gameObject()->GetComponentInChildren<eng::Text>(), 500);
    return root;
  });
  t.Register("Popups/LevelGoalsPopup", [](eng::GameObject* parent) {
    const eng::Vec2 size{860, 620};
    auto* p = PopupFrame<LevelGoalsPopup>(parent, "LevelGoalsPopup", size, TranslatedText::GetYourGoalsText());
    eng::GameObject* root = p->gameObject();
    FitTitle(root, size.x);
    p->goalGroup = GoalRow(root, {0, -40});
    // The score goal beside others: a line under them; as the only goal: the points in the middle.
    eng::GameObject* group = ui::Element("ScoreGoalGroup", root, {700, 80}, {0, -200});
    ui::Image("Icon", group, kScoreGoalIconSprite, {70, 70}, {-70, 0})->raycastTarget = false;
    p->scoreGoalAmountText = ui::Text("Amount", group, "", 52, {300, 80}, {120, 0}, kBody, true, eng::TextAnchor::MiddleLeft);
    p->scoreGoalGroup = group;
    // Both score displays are built here with empty texts, and SetGoals then shows one of them or
    // neither.
    eng::GameObject* only = ui::Element("ScoreGoalOnlyItem", root, {700, 240}, {0, -60});
    ui::Image("Icon", only, kScoreGoalIconSprite, {130, 130}, {0, 50})->raycastTarget = false;
    TranslatedText::Translate(ui::Text("Caption", only, "Reach", 44, {340, 60}, {-170, -70}, kBody, false,
                                       eng::TextAnchor::MiddleRight),
                              "Atteins", "Erreiche", "Набери", "Alcanza");
    p->scoreGoalOnlyItemText = ui::Text("Amount", only, "", 56, {340, 70}, {180, -70}, kBody, true, eng::TextAnchor::MiddleLeft);
    p->scoreGoalOnlyItem = only;
    return root;
  });
}
