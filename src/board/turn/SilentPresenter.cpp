/*
 * Returns pieces to their pool inside the call itself, so nothing is pending once a call is over.
 */
#include "board/turn/SilentPresenter.h"

#include "board/turn/GameBoard.h"
#include "board/turn/Tile.h"

void SilentPresenter::FlyToGoals(eng::GameObject* piece) {
  // The collected piece has left the board: it goes at once.
  if (!piece) return;
  if (Tile* t = piece->GetComponent<Tile>()) t->Explode();
  GameBoard::ReturnToPool(piece);
}

void SilentPresenter::PieceToGoals(eng::GameObject* piece, float) { GameBoard::ReturnToPool(piece); }

void SilentPresenter::RetireLater(eng::GameObject* piece, float, ObjectPool*) {
  if (!piece) return;
  // Clears the mark before the piece goes back, so it does not wait for the next OnEnable.
  if (Tile* t = piece->GetComponent<Tile>()) t->isInDescruction = false;
  GameBoard::ReturnToPool(piece);
}

eng::Task<void> SilentPresenter::AnnounceBonus() { co_return; }
