// The end-of-level bonus: every move left becomes a special candy, the special candies go off one
// per settle pass, then the win popup opens. A tap skips the rest and pays it out as points.

#include <exception>
#include <utility>
#include <vector>

#include "board/turn/GameBoard.h"
#include "board/api/GameManagerApi.h"
#include "board/scene/GameScene.h"
#include "board/model/GameplayConstants.h"
#include "board/api/LiveEventsApi.h"
#include "board/popups/SpecialCandiesAwardPopup.h"
#include "board/turn/Tile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "framework/SoundManager.h"

namespace {

void Play(const char* name) {
  if (SoundManager* sm = SoundManager::instance.get()) sm->PlaySound(name);
}

void EarnRushProgress(int progress) {
  if (ILiveEvents* events = ILiveEvents::Get()) events->EarnProgress(progress);
}

void ShowSkipHint(GameBoard& board, bool show) {
  if (eng::GameObject* hint = board.tapToSkipText.get()) hint->SetActive(show);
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

  currentlyAwarding = true;
  co_await eng::WaitSeconds(gameConfig->beforeSpecialCandiesDelay, token);

  if (GameScene* scene = gameScene.get()) {
    std::string name = SpecialCandiesAwardPopup::kTemplate;
    try {
      SpecialCandiesAwardPopup* popup = co_await scene->OpenPopupAsync<SpecialCandiesAwardPopup>(name, true);
      (void)popup;
    } catch (const eng::OperationCanceledException&) {
      throw;
    } catch (const std::exception& e) {
      // The announcement is only a show: the bonus goes on without it.
      eng::log::Error("the bonus popup did not open: {}", e.what());
    }
  }
  if (!self) co_return;
  co_await eng::WaitSeconds(gameConfig->afterSpecialCandiesDelay, token);

  ShowSkipHint(*this, true);
  canSkipAwarding = true;
  remainedMoves = currentLimit;

  eng::Random& rng = eng::Engine::Get().random();
  while (currentLimit >= 1 && currentlyAwarding) {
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
    ReturnToPool(tiles[static_cast<size_t>(idx)]);
    tiles[static_cast<size_t>(idx)] = nullptr;
    const int x = idx % width(), y = idx / width();
    if (level->awardedSpecialCandyType == AwardedSpecialCandyType::Striped) {
      if (rng.Range(0, 2) == 0)
        CreateHorizontalStripedTile(x, y, GetRandomCandyColor());
      else
        CreateVerticalStripedTile(x, y, GetRandomCandyColor());
    } else {
      CreateWrappedTile(x, y, GetRandomCandyColor());
    }
    Play("BoosterAward");
    --currentLimit;
    UpdateLimitText();
    co_await eng::WaitSeconds(GameplayConstants::TimeBetweenRewardedCandiesCreation, token);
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
  while (currentlyAwarding) {
    eng::GameObject* special = nullptr;
    for (eng::GameObject* go : tiles)
      if (IsSpecialCandy(go) && triesOf(go) < kTriesPerPiece) {
        special = go;
        break;
      }
    if (!special) {
      currentlyAwarding = false;
      canSkipAwarding = false;
      ShowSkipHint(*this, false);
      EarnRushProgress(bonusRushCounter);
      if (GameScene* scene = gameScene.get()) co_await scene->OpenWinPopup();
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
  if (!canSkipAwarding) return;
  if (currentAwardingCancellationToken) {
    currentAwardingCancellationToken->Cancel();
    currentAwardingCancellationToken.reset();
  }
  currentlyAwarding = false;
  ShowSkipHint(*this, false);
  canSkipAwarding = false;
  int specials = 0;
  for (eng::GameObject* go : tiles)
    if (IsSpecialCandy(go)) ++specials;
  UpdateScore(MovesScore(*this) * (currentLimit + specials));
  currentLimit = 0;
  UpdateLimitText();
  EarnRushProgress(bonusRushCounter);
  if (GameScene* scene = gameScene.get()) scene->OpenWinPopup().Forget();
}
