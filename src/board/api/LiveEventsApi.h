#pragma once
// What the board, the in-level scene and the game's services use of the live events (bonus rush,
// season pass, competitions). The event services register themselves here; each may be absent.

#include <array>
#include <optional>
#include <string>

#include "engine/tasks/Cancellation.h"

class ILiveEvents {
 public:
  virtual ~ILiveEvents() = default;

  // Bonus rush.
  virtual bool IsBonusRushActive() const = 0;
  // The rush progress earned in this level (it replaces the earlier value); a service without a
  // running rush keeps nothing.
  virtual void EarnProgress(int /*progress*/) {}
  virtual bool EarnedEnoughForNextStep() const { return false; }
  virtual int EarnedProgress() const { return 0; }
  // The progress inside the current step, the amount that fills it, and pouring the earned
  // progress into the steps (the money box's filling popup shows and commits it).
  virtual int BonusRushProgress() const { return 0; }
  virtual int BonusRushStepAmount() const { return 0; }
  virtual void CommitBonusRushProgress(bool /*eventFinished*/) {}
  // The rush's first-time explanation is due (the level map shows it once).
  virtual bool IsBonusRushFirstTimeAvailable() const { return false; }

  // Season pass.
  virtual bool IsSeasonStarted() const { return false; }
  virtual int SeasonProgress() const { return 0; }
  virtual void SetSeasonProgress(int /*value*/) {}
  // The premium track of the current season is unlocked (no interstitials meanwhile).
  virtual bool IsPassActivated() const { return false; }
  // A first season can start (its start level is behind the player) and starting it.
  virtual bool CanSeasonStart() const { return false; }
  virtual void StartFirstSeason() {}
  // The pass still needs stars at that progress (below the sum of every step's stars).
  virtual bool NeedMoreStars(int /*progress*/) const { return false; }
  // The last change of the season progress: [0] progress inside the step before, [1] that step's
  // maximum, [2] progress inside the step after, [3] its maximum, [4] the stars added.
  virtual std::array<int, 5> LastProgressChanges() const { return {}; }
  // Free and premium step rewards ready to claim.
  virtual int CountOfAvailableRewards() const { return 0; }

  // Competitions.
  virtual bool IsCompetitionStarted() const { return false; }
  // The competition window is open now.
  virtual bool IsCompetitionRunning() const { return false; }
  // The place of that player in the stored competition progress, when the player is among them.
  virtual std::optional<int> CompetitionPlaceOf(const std::string& /*playerId*/) const { return std::nullopt; }
  // Sends the player's progress to the competition server without waiting for the answer.
  virtual void SendCompetitionProgress(eng::CancellationToken /*token*/) {}
  // The invitation to the running competition was shown; the player won or lost the stored one.
  virtual bool CompetitionPopupShown() const { return false; }
  virtual bool IsPlayerWinCompetition() const { return false; }
  virtual bool IsPlayerLooseCompetition() const { return false; }
  // Competitions the player has won.
  virtual int CompetitionWinCount() const { return 0; }

  // Win streak: a lost level reset the stored step to 0 (the lose popup).
  virtual void OnWinStreakLost() {}

  // A restored cloud save restarts the game: the event managers drop what they hold, so that the
  // ones the start-up makes anew read the restored values.
  virtual void TotalReset() {}

  static ILiveEvents* Get() { return instance_; }
  static void Register(ILiveEvents* e) { instance_ = e; }
  static void Unregister(ILiveEvents* e) {
    if (instance_ == e) instance_ = nullptr;
  }

 private:
  static inline ILiveEvents* instance_ = nullptr;
};
