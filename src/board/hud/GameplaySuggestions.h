#pragma once
// The idle-move hint: eight seconds after the board last relisted its possible moves, the pieces
// of one move pulse as a suggestion. Every relisting (a swap, a fall, a turn's end) resets the
// pieces and restarts the wait. A pair of special pieces is suggested before a colour bomb beside
// a candy, and that before an ordinary move, drawn at random among all of them. Tutorials switch
// the hint off.

#include <memory>
#include <vector>

#include "board/turn/GameBoard.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reactive/Subscription.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

class GameplaySuggestions : public eng::Component {
 public:
  // The pieces of one possible move, held weakly: the wait outlives pieces that leave the board.
  using Line = std::vector<eng::Ref<eng::GameObject>>;

  eng::Ref<GameBoard> gameBoard;  // set on the scene object
  std::vector<eng::Ref<eng::GameObject>> _suggestions;  // the pieces animated now
  std::unique_ptr<eng::CancellationTokenSource> _cancellationTokenSource;

  // The board published its possible moves again.
  void OnSwapAvailablesChanged(const GameBoard::SwapLines& swaps);
  // Waits out the idle time, then posts the show step to the main-thread queue.
  eng::Task<void> ShowSuggestionAsync(std::vector<Line> swaps, eng::CancellationToken token);
  // The pieces to suggest: the board's special pair, else its colour bomb pair, else the pieces of
  // one of `swaps` drawn uniformly; empty when there is nothing.
  std::vector<eng::GameObject*> ChooseSuggestion(const std::vector<Line>& swaps) const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void ShowStep(const std::vector<Line>& swaps, const eng::CancellationToken& token);

  eng::Subscription subscription_;
  GameBoard* subscribedTo_ = nullptr;
};
