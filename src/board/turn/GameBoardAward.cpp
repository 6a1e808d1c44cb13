// The end-of-level bonus: every move left becomes a special candy, the special candies go off one
// per settle pass, then the win popup opens. A tap skips the rest and pays it out as points.

#include <exception>
#include <utility>
#include <vector>

#include "board/api/BoardListener.h"
#include "board/api/GameManagerApi.h"
#include "board/api/LiveEventsApi.h"
#include "board/model/GameplayConstants.h"
#include "board/turn/GameBoard.h"
#include "board/turn/Tile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

void EarnRushProgress(int progress) {
  if (ILiveEvents* events = ILiveEvents::Get()) events->EarnProgress(progress);
}

// Points per move left: the game manager's configuration when there is one, else the board's.
int MovesScore(const GameBoard& board) {
  if (IGameManager* gm = IGameManager::Get()) return gm->gameConfig().movesScore;
  return board.gameConfig ? board.gameConfig->movesScore : 0;
}

}  // namespace

eng::Task<void> GameBoard::AwardSpecialCandies() {
  currentAwardingCancellationToken =
      std::make_unique<eng::CancellationTokenSource>(eng::CancellationTokenSource::CreateLinked(RunToken()));
  co_await AwardSpecialCandiesAsync();
}

eng::Task<void> GameBoard::AwardSpecialCandiesAsync() {
  eng::Ref<GameBoard> self(this);
  if (!currentAwardingCancellationToken)
    currentAwardingCancellationToken =
        std::make_unique<eng::CancellationTokenSource>(eng::CancellationTokenSource::CreateLinked(RunToken()));
  // The skip disposes of the source; the waits keep their own copy of its token.
  const eng::CancellationToken token = currentAwardingCancellationToken->Token();

  flags.currentlyAwarding = true;
  co_await pace().Wait(gameConfig->beforeSpecialCandiesDelay, token);
  co_await presenter().AnnounceBonus();
  if (!self) co_return;
  co_await pace().Wait(gameConfig->afterSpecialCandiesDelay, token);

  presenter().ShowSkipHint(true);
  flags.canSkipAwarding = true;
  remainedMoves = currentLimit;

  eng::Random& rng = eng::Engine::Get().random();
  while (currentLimit >= 1 && flags.currentlyAwarding) {
    std::vector<int> normal;
    for (size_t i = 0; i < tiles.size(); ++i)
      if (IsNormalCandy(tiles[i])) normal.push_back(static_cast<int>(i));
    if (normal.empty()) {
      // Nothing left to convert: the moves that remain are paid as the skip pays them.
      eng::log::Warn("bonus: no plain candy for {} moves left; they are paid as points", currentLimit);
      UpdateScore(MovesScore(*this) * currentLimit);
      currentLimit = 0;
      UpdateLimitText();
      break;
    }
    const int idx = normal[static_cast<size_t>(rng.Range(0, static_cast<int>(normal.size())))];
    ReturnToPool(cells.Take(idx));
    const int x = idx % width(), y = idx / width();
    if (level->awardedSpecialCandyType == AwardedSpecialCandyType::Striped) {
      if (rng.Range(0, 2) == 0)
        CreateHorizontalStripedTile(x, y, GetRandomCandyColor());
      else
        CreateVerticalStripedTile(x, y, GetRandomCandyColor());
    } else {
      CreateWrappedTile(x, y, GetRandomCandyColor());
    }
    presenter().Sound("BoosterAward");
    --currentLimit;
    UpdateLimitText();
    co_await pace().Wait(GameplayConstants::TimeBetweenRewardedCandiesCreation, token);
    if (!self) co_return;
  }

  // A special candy that its own blast leaves standing (under a cover that takes the hits) is
  // tried a few times and then left, so that the bonus always ends.
  constexpr int kTriesPerPiece = 5;
  std::vector<std::pair<eng::GameObject*, int>> standing;
  auto triesOf = [&standing](eng::GameObject* go) -> int& {
    for (auto& [piece, n] : standing)
      if (piece == go) return n;
    return standing.emplace_back(go, 0).second;
  };
  while (flags.currentlyAwarding) {
    eng::GameObject* special = nullptr;
    for (eng::GameObject* go : tiles)
      if (IsSpecialCandy(go) && triesOf(go) < kTriesPerPiece) {
        special = go;
        break;
      }
    if (!special) {
      flags.currentlyAwarding = false;
      flags.canSkipAwarding = false;
      presenter().ShowSkipHint(false);
      EarnRushProgress(bonusRushCounter);
      if (IBoardListener* scene = listener()) co_await scene->OnBonusEnded();
      break;
    }
    const int at = IndexOf(special);
    ExplodeTile(special, false);
    if (IndexOf(special) == at) ++triesOf(special);
    co_await ApplyGravityAsync(0, token);
    if (!self) co_return;
  }
}

void GameBoard::EndAwardingSpecialCandies() {
  // Only while a running bonus can be skipped: a second tap must not pay it again.
  if (!flags.canSkipAwarding) return;
  if (currentAwardingCancellationToken) {
    currentAwardingCancellationToken->Cancel();
    currentAwardingCancellationToken.reset();
  }
  flags.currentlyAwarding = false;
  presenter().ShowSkipHint(false);
  flags.canSkipAwarding = false;
  int specials = 0;
  for (eng::GameObject* go : tiles)
    if (IsSpecialCandy(go)) ++specials;
  UpdateScore(MovesScore(*this) * (currentLimit + specials));
  currentLimit = 0;
  UpdateLimitText();
  EarnRushProgress(bonusRushCounter);
  if (IBoardListener* scene = listener()) scene->OnBonusEnded().Forget();
}
