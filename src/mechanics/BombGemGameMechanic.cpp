/*
 * Updates the timers of the active bomb gems at the end of a turn, warns the player when one asks
 * for it, and plays the effect of one that has run out.
 */
#include "mechanics/BombGemGameMechanic.h"

#include "board/look/FxPool.h"
#include "board/turn/BombGem.h"
#include "board/turn/GameBoard.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

int BombGemGameMechanic::HelpersShowTime() { return eng::Prefs().GetInt(kHelpersShownCountKey, 0); }

void BombGemGameMechanic::SetHelpersShowTime(int count) { eng::Prefs().SetInt(kHelpersShownCountKey, count); }

eng::Task<void> BombGemGameMechanic::TurnEndUpdate(GameBoard* board) {
  if (!board || board->flags.boosterUsed) co_return;
  IBoardPresenter& show = board->presenter();
  for (eng::GameObject* go : board->tiles) {
    BombGem* bomb = go && go->activeInHierarchy() ? go->GetComponent<BombGem>() : nullptr;
    if (!bomb) continue;
    bomb->UpdateBombTimer();
    show.BombCountedDown(*bomb);
    // The flag stops a second bomb in the same pass from warning again; the stored count limits
    // the warnings across levels.
    if (bomb->NeedToShowHelper() && !IsHelperShown && HelpersShowTime() <= kMaxHelpersShown) {
      show.ShowBombWarning();
      IsHelperShown = true;
      SetHelpersShowTime(HelpersShowTime() + 1);
    }
    // Tested after the timer update, so a bomb that runs out this turn goes off this turn.
    if (bomb->IsBombShouldExplode()) {
      eng::log::Info("A bomb gem went off at ({}, {})", bomb->x, bomb->y);
      if (FxPool* fx = board->fxPool.get()) show.Effect(fx->bombGemTimerExposion.get(), go->transform()->position());
    }
  }
}
