/*
 * Warns what leaving would cost and carries the leaving out. On start the popup gathers the win
 * streak and the bonus rush earnings and, if either is at stake, swaps the casual text for a
 * warning panel. Close and resume merely close it; exit ends the level, asks for the "levels"
 * state and then closes.
 */
#include "board/popups/ExitGamePopup.h"

#include <algorithm>
#include <string>

#include "board/api/AnalyticsApi.h"
#include "board/turn/GameBoard.h"
#include "board/api/GameManagerApi.h"
#include "board/api/LevelSceneApi.h"
#include "framework/BaseScene.h"
#include "board/api/LiveEventsApi.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "framework/StateManager.h"
#include "framework/TranslatedText.h"

namespace {

// Switches the whole game object, and skips a reference that is not set.
void Show(eng::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

}  // namespace

void ExitGamePopup::Start() { FillWarning(); }

// A missing manager or events service counts as no streak or no rush.
void ExitGamePopup::FillWarning() {
  const IGameManager* manager = IGameManager::Get();
  const int streak = manager ? manager->runtimeWinStreakStep() : 0;
  const ILiveEvents* events = ILiveEvents::Get();
  bool rush = events && events->IsBonusRushActive();
  int earned = 0;
  // In a level the board's count decides: an active rush with nothing earned here loses nothing.
  if (const GameBoard* board = eng::Engine::Get().scenes().FindObjectOfType<GameBoard>()) {
    // The counter overrides the events flag both ways: 3 earned still warn when the rush is no
    // longer active.
    earned = board->bonusRushCounter;
    rush = earned > 0;
  }
  // Nothing to lose: the panel and the casual text stay as they were.
  if (streak <= 0 && !rush) return;

  Show(winStreakIcon.get(), streak > 0);
  Show(bonusRushIcon.get(), rush);
  std::string text = TranslatedText::GetLoseEventsProgressMainText();
  if (streak > 0) {
    // A step past the configured ones shows the last step's icon; without one the icon goes.
    eng::SpritePtr icon;
    // The streak is above 0 here, so the index cannot go negative: with 3 icons, streak 1 takes
    // index 0 and streak 5 takes index 2.
    if (!winStreakRewardIcons.empty())
      icon = winStreakRewardIcons[static_cast<size_t>(std::min<int>(streak, static_cast<int>(winStreakRewardIcons.size())) - 1)];
    if (winStreakIcon) {
      if (icon)
        winStreakIcon->SetSprite(icon);
      else
        Show(winStreakIcon.get(), false);
    }
    text += TranslatedText::GetMagicStreakColoredText();
  }
  if (rush) {
    if (earnedBonusRushText) earnedBonusRushText->SetText(std::to_string(earned));
    text += streak > 0 ? "& " + TranslatedText::GetBonusRushColoredText() : TranslatedText::GetBonusRushColoredText();
  }
  if (warningLoseEventsText) warningLoseEventsText->SetText(text);
  if (casualWarningTextObject) casualWarningTextObject->SetActive(false);
  if (eng::GameObject* panel = warningLoseEventsProgressPanel.get()) {
    panel->SetActive(true);
    eng::Transform* t = panel->transform();
    // Grows from the panel's current scale to 1 in x and y, keeping z.
    eng::ScaleTo(t, {1, 1, t->localScale().z}, 1.4f).SetEase(eng::Ease::OutElastic);
  }
}

void ExitGamePopup::OnCloseButtonPressed() { Close(); }

void ExitGamePopup::OnResumeButtonPressed() { Close(); }

void ExitGamePopup::OnExitButtonPressed() {
  // Set before any other step, so a second press cannot report or leave twice.
  if (actionStarted) return;
  actionStarted = true;
  if (IAnalytics* analytics = IAnalytics::Get()) analytics->SendBackToMenu(IAnalytics::TCDuringGameplay);
  // The level ends here, not once the curtain has closed over it: a winning turn still settling
  // behind the curtain must not record half a win.
  auto* scene = dynamic_cast<ILevelScene*>(parentScene.get());
  // Used when parentScene is unset or no level scene; the first match is kept.
  for (BaseScene* other : eng::Engine::Get().scenes().FindObjectsOfType<BaseScene>())
    if (!scene) scene = dynamic_cast<ILevelScene*>(other);
  if (scene) scene->LeaveLevel();
  if (StateManager* states = StateManager::Instance.get())
    states->ChangeState("levels").Forget();
  else
    eng::log::Error("ExitGamePopup: no state manager to return to the level map");
  Close();
}
