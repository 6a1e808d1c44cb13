// The in-level scene's level run: start and restart, the per-frame input routing, the end-of-level
// check with the recording of the result, and the level's popups.

#include <algorithm>

#include "board/api/AnalyticsApi.h"
#include "board/look/FxPool.h"
#include "board/turn/GameBoard.h"
#include "board/api/GameManagerApi.h"
#include "board/scene/GameScene.h"
#include "board/hud/GameUi.h"
#include "board/api/LevelPopupsApi.h"
#include "board/api/LiveEventsApi.h"
#include "board/hud/BuyBoosterButton.h"
#include "board/hud/ComplimentText.h"
#include "board/model/Goal.h"
#include "board/popups/InGameSettingsPopup.h"
#include "board/model/GameplayConstants.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/services/Advertising.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/RectTransform.h"
#include "framework/ObjectPool.h"
#include "framework/PooledObject.h"
#include "framework/StateLoader.h"

namespace {
// The furthest level open to play; 1 when the game manager keeps no progress.
int StoredNextLevel() {
  IGameManager* gm = IGameManager::Get();
  return gm ? gm->NextLevel() : 1;
}
}  // namespace

void GameScene::Start() {
  if (GameBoard* board = gameBoard.get()) board->InitializeObjectPools();
}

// Without a run yet, a default token is returned. Delayed sequences take the token when they begin
// their wait, so it belongs to the run that is current then.
eng::CancellationToken GameScene::LevelRunToken() const {
  return levelRun_ ? levelRun_->Token() : eng::CancellationToken{};
}

eng::Task<void> GameScene::StartCoreGameplay() {
  eng::Ref<GameScene> self(this);
  try {
    gameBoard->LoadLevel();
  } catch (const std::exception& e) {
    // The level is not set up without the configuration: gameStarted is left as it was and no
    // popup opens.
    eng::log::Error("the configuration could not be read: {}", e.what());
    co_return;
  }
  co_await RestartGame();
}

// Cancels the old run, resets the scene's flags, has the board rebuild the level, shows the goals
// and then starts play. Input stays off throughout, because gameStarted is false until StartGame.
eng::Task<void> GameScene::RestartGame() {
  eng::Ref<GameScene> self(this);
  eng::log::Info("LoadLevel");
  // A new run: whatever the previous one still had going (its settle loop, bonus, waits and
  // popups' waits) ends here, before the board is rebuilt.
  if (levelRun_) levelRun_->Cancel();
  // Linked to the scene's destroy token, so the run ends when either the level or the scene does.
  levelRun_ = std::make_unique<eng::CancellationTokenSource>(eng::CancellationTokenSource::CreateLinked(DestroyToken()));
  const eng::CancellationToken run = levelRun_->Token();
  // Sequences that resume after an await compare this number with the one they noted, and so
  // notice that their level is no longer the current one.
  ++runNumber_;
  gameStarted = false;
  gameFinished = false;
  extraMovesUsedIndex = 0;
  adsExtraMovesUsed = false;
  if (boosterMode) DisableBoosterMode();
  GameBoard* board = gameBoard.get();
  if (!board) co_return;
  // The interstitial loads while the level is set up.
  eng::Advertising::LoadInterstitial();
  try {
    board->ResetLevelData();
  } catch (const std::exception& e) {
    // The level does not start and the game goes on; nothing of it is stored.
    eng::log::Error("the level could not be set up: {}", e.what());
    // gameStarted is still false here, so Update sends no touches to the half-prepared board.
    onLevelLoadFailed.Invoke(e.what());
    co_return;
  }
  // Read only after ResetLevelData, which is where the board gets the level to play.
  level = board->level;
  if (IAnalytics* a = IAnalytics::Get()) a->LevelStart();

  // The goals show once the loading curtain is open, not under it while it fades.
  auto curtainOpen = [] {
    const StateLoader* curtain = StateLoader::Instance.get();
    return !curtain || !curtain->IsCovering();
  };
  if (!curtainOpen()) co_await eng::WaitUntil(curtainOpen, run);
  if (!self) co_return;
  ILevelGoalsPopup* goals = co_await OpenPopupAsync<ILevelGoalsPopup>("Popups/LevelGoalsPopup", true);
  if (!self) co_return;
  // The interface pointer cannot tell whether the popup still exists after the wait; the component
  // reference can, so the popup is closed through it.
  eng::Ref<eng::Component> goalsRef(dynamic_cast<eng::Component*>(goals));
  if (goals) goals->SetGoals(*level);
  co_await eng::WaitSeconds(1.6, run);
  if (goalsRef)
    if (auto* p = dynamic_cast<Popup*>(goalsRef.get())) p->Close();
  StartGame();
}

void GameScene::StartGame() {
  gameStarted = true;
  if (GameBoard* board = gameBoard.get()) board->StartGame().Forget();
}

void GameScene::EndGame() { gameFinished = true; }

void GameScene::OnMoveMade(int movesLeft) {
  // Ahead of the level's end: whether a rewarded video could buy more moves, and the interstitial.
  if (movesLeft <= 2) eng::Advertising::IsRewardedVideoAvailable();
  if (movesLeft <= 4) eng::Advertising::LoadInterstitial();
}

bool GameScene::IsAwardingBonus() const {
  const GameBoard* board = gameBoard.get();
  return board && board->flags.currentlyAwarding;
}

// Clears the finished flag so that Update routes touches and CheckEndGame judges turns again. The
// run number stays, since it is still the same level run.
void GameScene::Continue(int extraCount) {
  gameFinished = false;
  if (GameBoard* board = gameBoard.get()) board->Continue(extraCount);
}

void GameScene::Update() {
  GameBoard* board = gameBoard.get();
  if (!board) return;
  const auto& input = eng::Engine::Get().System<eng::Input>();
  // Has to come before the check below: the bonus runs after EndGame, so gameFinished is already
  // true and a tap to skip would never be seen.
  if (board->flags.canSkipAwarding && input.GetMouseButtonDown(0)) board->EndAwardingSpecialCandies();
  if (!gameStarted || gameFinished || HasOpenPopup()) return;
  // In booster mode normal moves are off. If the armed button no longer exists, the touch goes
  // nowhere until the mode ends.
  if (!boosterMode) {
    board->HandleInput();
  } else if (BuyBoosterButton* button = currentBoosterButton.get()) {
    if (button->boosterType == BoosterType::Switch)
      board->HandleSwitchBoosterInput();
    else
      board->HandleBoosterInput(button->boosterType);
  }
}

// ---------------------------------------------------------------- the end of a turn

eng::Task<void> GameScene::CheckEndGame(int bonusRushCount) {
  // A level already decided is not judged again, so its result is handled once until Continue or a
  // restart clears the flag.
  if (gameFinished) co_return;
  GameBoard* board = gameBoard.get();
  if (!board || !level) co_return;
  eng::Ref<GameScene> self(this);
  const int run = runNumber_;
  // A level without goals counts as complete at its first check.
  bool allDone = true;
  for (auto& g : level->goals)
    if (!g->IsComplete(board->gameState, *level)) {
      allDone = false;
      break;
    }
  // Both endings only raise the flag here. The goals are looked at next, so a last move that
  // completes them, or one on which a bomb goes off, still wins.
  if (board->currentLimit == 0) EndGame();
  if (board->isBombGemExploded()) EndGame();

  if (allDone) {
    EndGame();
    IGameManager* gm = IGameManager::Get();
    const int next = StoredNextLevel();
    // True when the level just won is the furthest open one. With level 12 open, winning 12 opens
    // 13, while winning 5 again takes the other branch and opens nothing.
    if (next == level->id) {
      if (gm) gm->UpdateWinStreakStep(false);
      if (ILiveEvents* events = ILiveEvents::Get(); events && events->IsCompetitionStarted()) {
        eng::log::Info("Send UpdateCompetitionProgress Request");
        // Carries the scene's token and not the run's, so leaving or restarting the level does not
        // cancel the request.
        events->SendCompetitionProgress(DestroyToken());
      }
      if (gm) {
        gm->SetNextLevel(level->id + 1);
        // Progress never goes back: a next level that read as missing must not pull this one down.
        gm->SetLastPlayedLevel(std::max(gm->LastPlayedLevel(), level->id + 1));
        gm->SaveSettings();
        // OpenWinPopup reads this flag: the money box is considered only for a win that opened a
        // new level.
        gm->SetUnlockedNextLevel(true);
      }
    } else {
      if (gm) {
        if (gm->IsStarsLeagueAvailable())
          gm->UpdateWinStreakStep(false);
        else
          gm->RestoreWinStreakIfReplayedOldLevel();
        gm->SetUnlockedNextLevel(false);
      }
    }
    // The bonus needs moves to spend: a win with 3 left gets it, a win on the very last move goes
    // straight to the delayed win popup. After the bonus the popup comes through OnBonusEnded
    // instead, without that delay.
    if (level->limitType == LimitType::Moves && level->awardSpecialCandies && board->currentLimit > 0) {
      // A skip cancels the bonus; the skip itself opens the win popup.
      try {
        co_await board->AwardSpecialCandies();
      } catch (const eng::OperationCanceledException&) {
      }
    } else {
      co_await OpenWinPopupAsync();
    }
    co_return;
  }
  // Goals are still open here. An exploded bomb takes precedence over spent moves and opens the
  // lose popup at once; otherwise the popup that can continue the level follows after the delay.
  if (gameFinished && run == runNumber_) {
    if (board->isBombGemExploded())
      co_await OpenLosePopup();
    else
      co_await OpenNoMovesOrTimePopupAsync(bonusRushCount);
  }
}

eng::Task<void> GameScene::OpenWinPopupAsync() {
  eng::Ref<GameScene> self(this);
  co_await eng::WaitSeconds(GameplayConstants::EndGamePopupDelay, LevelRunToken());
  if (!self) co_return;
  co_await OpenWinPopup();
}

// Credits the bonus-rush points, shows the earnings popup when there is something to show, and
// only then opens the win popup that records the result.
eng::Task<void> GameScene::OpenWinPopup() {
  eng::Ref<GameScene> self(this);
  GameBoard* board = gameBoard.get();
  IGameManager* gm = IGameManager::Get();
  if (!board) co_return;
  ILiveEvents* events = ILiveEvents::Get();
  bool rush = false;
  if (events) {
    // Must come before the line below, which reads the earned progress with this level's points in
    // it.
    events->EarnProgress(board->bonusRushCounter);
    rush = events->IsBonusRushActive() && !events->EarnedEnoughForNextStep() && events->EarnedProgress() > 0;
  }
  const GameConfiguration& config = gm ? gm->gameConfig() : *board->gameConfig;
  // The money box shows only while it is below its limit and only for a win that opened a level;
  // the rush condition can open the same popup without it.
  const bool box = gm && gm->IsMoneboxAvailable() && gm->MoneyBoxCoins() < config.moneyBoxMaxCount &&
                   gm->unlockedNextLevel();
  if (box || rush) {
    IMoneyboxRewardPopup* money = co_await OpenPopupAsync<IMoneyboxRewardPopup>("Popups/MoneyboxRewardPopup", true);
    if (!self) co_return;
    // With 100 coins for the level, 5 moves left and 10 coins a move, the animation is given 150.
    // The win popup waits until it ends.
    if (money)
      co_await money->ShowEarningAnimations(config.levelCompletedCoinsReward + board->remainedMoves * config.movesCoinsReward);
    if (!self) co_return;
  }
  co_await OpenWinPopupInternal();
}

// Opens the win popup and records stars, score and progress. The recording does not depend on the
// popup: if it could not be opened, the result is still stored.
eng::Task<void> GameScene::OpenWinPopupInternal() {
  eng::Ref<GameScene> self(this);
  GameBoard* board = gameBoard.get();
  if (!board || !level) co_return;
  // Noted before the await, because leaving or restarting while the popup loads changes the
  // number.
  const int run = runNumber_;
  IWinPopup* popup = co_await OpenPopupAsync<IWinPopup>("Popups/WinPopup", true);
  if (!self || run != runNumber_) co_return;  // the level was left meanwhile: nothing to record
  IGameManager* gm = IGameManager::Get();
  IAnalytics* analytics = IAnalytics::Get();
  const int id = level->id;
  // Read before anything is stored; the season progress below needs the difference.
  const int old = gm ? gm->LevelStars(id) : 0;
  auto storeStars = [gm, id](int n) {
    if (gm) gm->SetLevelStars(id, n);
  };
  const int score = board->gameState.score;
  // Stars of this attempt, which the popup shows; the stored number never drops. With limits 1000,
  // 2000 and 3000, a score of 2400 shows 2 stars, but a stored 3 stays 3. A score under the first
  // limit gives 0 and stores nothing.
  int stars = 1;
  if (score >= level->score3) {
    stars = 3;
    storeStars(3);
  } else if (score >= level->score2) {
    stars = 2;
    if (old <= 2) storeStars(2);
  } else if (score < level->score1) {
    stars = 0;
  } else if (old <= 1) {
    storeStars(1);
  }
  if (stars < 3 && gm && gm->IsStarsLeagueAvailable() && analytics) analytics->StarsLeagueNonThreeStarsLevelScore(score);
  if (popup) popup->SetStars(stars);
  // Read back after storing, so it is the level's best and may be more than this attempt's stars.
  const int stored = gm ? gm->LevelStars(id) : 0;
  // Only newly won stars count: going from 1 to 3 adds 2, and a replay that improves nothing adds
  // 0.
  if (ILiveEvents* events = ILiveEvents::Get(); events && events->IsSeasonStarted())
    events->SetSeasonProgress(events->SeasonProgress() + stored - old);
  if (popup) popup->SetLevel(id);
  if (gm) {
    // Only a better score replaces the stored one.
    if (gm->LevelScore(id) < score) gm->SetLevelScore(id, score);
    gm->SaveSettings();
  }
  if (analytics) {
    analytics->IncLevelAttempts();
    // Reports the stored best stars, not those of this attempt.
    analytics->LevelPassed(board->remainedMoves, stored, board->boosterUsing);
  }
  if (popup) {
    popup->SetScore(score);
    popup->SetGoals(gameUi ? gameUi->goalGroup.get() : nullptr);
  }
  // Moves on by one at each recorded win, replays included.
  if (gm) gm->SetLastSelectedLevel(gm->lastSelectedLevel() + 1);
  if (gm) gm->SaveCurrentProgress();
}

eng::Task<void> GameScene::OpenLosePopup() {
  eng::Ref<GameScene> self(this);
  GameBoard* board = gameBoard.get();
  if (!board || !level) co_return;
  IEndGamePopup* popup = co_await OpenPopupAsync<IEndGamePopup>("Popups/LosePopup", true);
  // The board goes no further by itself if the popup fails to open: the level simply stays
  // finished.
  if (!self || !popup) co_return;
  popup->SetLevel(level->id);
  popup->SetScore(board->gameState.score);
  popup->SetGoals(gameUi ? gameUi->goalGroup.get() : nullptr);
}

eng::Task<void> GameScene::OpenNoMovesOrTimePopupAsync(int bonusRushCount) {
  eng::Ref<GameScene> self(this);
  co_await eng::WaitSeconds(GameplayConstants::EndGamePopupDelay, LevelRunToken());
  if (!self) co_return;
  co_await OpenNoMovesOrTimePopup(bonusRushCount);
}

eng::Task<void> GameScene::OpenNoMovesOrTimePopup(int bonusRushCount) {
  eng::Ref<GameScene> self(this);
  INoMovesOrTimePopup* popup = co_await OpenPopupAsync<INoMovesOrTimePopup>("Popups/NoMovesOrTimePopup", true);
  if (!self || !popup) co_return;
  popup->SetTempBonusRushCount(bonusRushCount);
  // Gives the popup the scene, whose Continue resumes the level.
  popup->SetGameScene(this);
}

void GameScene::OnPauseButtonPressed() {
  // With a popup open the button never opens another one. It closes the pause popup if that is
  // there and leaves other popups alone.
  if (HasOpenPopup()) {
    if (auto* pause = eng::Engine::Get().scenes().FindObjectOfType<InGameSettingsPopup>()) pause->Close();
    return;
  }
  OpenPopupAsync<Popup>("Popups/InGameSettingsPopup", true).Forget();
}

void GameScene::ShowComplimentText(int type) {
  // No praise over a finished level, so a late one does not appear on top of the result.
  if (gameFinished || !fxPool || !canvas) return;
  ObjectPool* pool = fxPool->complimentTextPool.get();
  // A greater praise takes the place of the one still on show.
  for (ComplimentText* shown : canvas->GetComponentsInChildren<ComplimentText>())
    if (auto* pooled = shown->GetComponent<PooledObject>()) pooled->ReturnToPool();
  eng::GameObject* go = pool ? pool->GetObject() : nullptr;
  if (!go) return;
  go->transform()->SetParent(canvas->transform(), false);
  if (ComplimentText* text = ComplimentText::Ensure(go)) text->SetComplimentType(static_cast<ComplimentType>(type));
}

// Cancelling ends the waits that carry the run's token. Raising the number covers what cancelling
// does not reach: a win popup still loading finds another number afterwards and records nothing.
void GameScene::LeaveLevel() {
  if (levelRun_) levelRun_->Cancel();
  ++runNumber_;
  gameStarted = false;
  if (boosterMode) DisableBoosterMode();
  if (GameBoard* board = gameBoard.get()) board->CancelLevel();
}
