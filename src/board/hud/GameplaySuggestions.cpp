/*
 * Shows a move hint after a quiet spell. Each relisting by the board reaches
 * OnSwapAvailablesChanged, which resets the animated pieces, cancels the earlier wait and starts
 * ShowSuggestionAsync with a new token. After the wait ShowStep runs from the main-thread queue,
 * asks ChooseSuggestion for pieces and records the ones it animates. The token is checked at each
 * stage, so an outdated hint stops wherever it has got to.
 */
#include "board/hud/GameplaySuggestions.h"

#include "board/model/GameplayConstants.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/tasks/Waits.h"

namespace {

// A piece that can play the suggestion: on the board (active) and animated.
eng::Animator* AnimatorOf(eng::GameObject* piece) {
  if (!piece || !piece->activeInHierarchy()) return nullptr;
  return piece->GetComponent<eng::Animator>();
}

}  // namespace

void GameplaySuggestions::Awake() { Subscribe(); }

// A board set after the component woke is picked up here.
void GameplaySuggestions::Start() { Subscribe(); }

void GameplaySuggestions::OnDestroy() {
  // The callback holds a raw `this`, so the subscription has to end with the component.
  subscription_.Dispose();
  if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
}

void GameplaySuggestions::Subscribe() {
  GameBoard* board = gameBoard.get();
  // Awake and Start both come here; the check keeps the same board from being subscribed to twice.
  if (!board || board == subscribedTo_) return;
  subscribedTo_ = board;
  subscription_ = board->onSwapAvailablesChanged.Subscribe(
      [this](const GameBoard::SwapLines& swaps) { OnSwapAvailablesChanged(swaps); });
}

void GameplaySuggestions::OnSwapAvailablesChanged(const GameBoard::SwapLines& swaps) {
  eng::log::Info("Clear suggestions");
  for (auto& piece : _suggestions)
    if (eng::GameObject* go = piece.get())
      if (auto* animator = go->GetComponent<eng::Animator>()) animator->SetTrigger("Reset");
  _suggestions.clear();

  // Cancel before replacing: a wait or an already posted step still holds the old token and stops
  // on it.
  if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
  _cancellationTokenSource = std::make_unique<eng::CancellationTokenSource>();

  GameBoard* board = gameBoard.get();
  // Checked after the reset, so a tutorial clears a running hint but starts no new one.
  if (!board || board->IsTutorialMode()) return;

  // Moves with a piece that cannot play the suggestion are left out of the choice.
  std::vector<Line> kept;
  for (const auto& line : swaps) {
    bool playable = !line.empty();
    for (eng::GameObject* piece : line) playable = playable && AnimatorOf(piece);
    if (!playable) continue;
    // Turns the board's raw pointers into weak references, since the list is used long after this
    // call returns.
    kept.emplace_back(line.begin(), line.end());
  }
  ShowSuggestionAsync(std::move(kept), _cancellationTokenSource->Token()).Forget();
}

eng::Task<void> GameplaySuggestions::ShowSuggestionAsync(std::vector<Line> swaps, eng::CancellationToken token) {
  if (!gameBoard || gameBoard->IsTutorialMode()) co_return;
  eng::log::Info("Show suggestions....");
  // Ends with the hint's source and with this component.
  eng::CancellationTokenSource linked = eng::CancellationTokenSource::CreateLinked(token, DestroyToken());
  const bool waited = co_await eng::WaitSecondsQuiet(GameplayConstants::TimeBetweenRandomMatchSuggestions, linked.Token());
  if (!waited || token.IsCancellationRequested()) co_return;
  // The component may be destroyed before the queue runs the step, so the step holds a weak
  // reference.
  eng::Ref<GameplaySuggestions> self(this);
  eng::Engine::Get().mainThread().Post([self, swaps = std::move(swaps), token] {
    if (GameplaySuggestions* s = self.get()) s->ShowStep(swaps, token);
  });
}

std::vector<eng::GameObject*> GameplaySuggestions::ChooseSuggestion(const std::vector<Line>& swaps) const {
  std::vector<eng::GameObject*> pieces;
  const GameBoard* board = gameBoard.get();
  if (board && board->getHasBonusMatch(pieces)) return pieces;
  if (board && board->getHasPlayableColorBomb(pieces)) return pieces;
  // Drops whatever the two queries may have written before they failed.
  pieces.clear();
  if (swaps.empty()) return pieces;
  // Every listed move has the same chance, the last one too.
  const Line& line = swaps[static_cast<size_t>(eng::Engine::Get().random().Range(0, static_cast<int>(swaps.size())))];
  // A piece gone since the listing gives null here; ShowStep skips it through AnimatorOf.
  for (const auto& piece : line) pieces.push_back(piece.get());
  return pieces;
}

void GameplaySuggestions::ShowStep(const std::vector<Line>& swaps, const eng::CancellationToken& token) {
  // The board may have relisted its moves between the post and this run.
  if (token.IsCancellationRequested()) return;
  if (!gameBoard || gameBoard->IsTutorialMode()) return;
  const std::vector<eng::GameObject*> pieces = ChooseSuggestion(swaps);
  eng::log::Info("Show suggestions....ok ({0})", pieces.size());
  for (eng::GameObject* piece : pieces) {
    if (token.IsCancellationRequested()) break;
    eng::Animator* animator = AnimatorOf(piece);
    if (!animator) continue;
    eng::log::Info("{}", piece->name());
    animator->SetTrigger("SuggestedMatch");
    // Remembered so that the next relisting resets these pieces.
    _suggestions.emplace_back(piece);
  }
}
