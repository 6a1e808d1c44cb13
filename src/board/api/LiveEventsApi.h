#pragma once
// What the board, the in-level scene, the level flow and the game's services use of the live
// events (bonus rush, season pass, competitions, win streak). The event services register
// themselves here; each may be absent, and every query then answers as an event that does not run.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "board/model/ConfigRecords.h"
#include "engine/tasks/Cancellation.h"
#include "engine/core/Math.h"
#include "engine/tasks/Task.h"

class BaseScene;
namespace eng {
class GameObject;
}

// The bonus rush's scale (the template "Events/BonusRushScale"), as the level map and the
// money-box popup drive it.
class IBonusRushScale {
 public:
  virtual ~IBonusRushScale() = default;
  // The bar, label and reward of the step being filled.
  virtual void SetupPanel() = 0;
  virtual void UpdateSliderValues(int max, int curValue, int step) = 0;
  // Fills the bar from one value to another in a second.
  virtual eng::Task<void> ShowAnimatedScale(int startProgress, int earnedProgress) = 0;
  // The earned amount flies into the scale.
  virtual eng::Task<void> AnimateFlyBonusesToScalePanel() = 0;
};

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
  // The level map's share of the rush: its schedule, run each time the map shows; the step being
  // filled and the number of steps; the explanation popup's first showing.
  virtual void UpdateBonusRushState() {}
  virtual int BonusRushCurrentStep() const { return 0; }
  virtual int BonusRushStepCount() const { return 0; }
  virtual bool IsBonusRushFirstTimeAvailable() const { return false; }
  virtual void BonusRushFirstTimeShown() {}
  // Pours the earned progress into the steps and grants what the filled ones hand out, both in one
  // save, then shows the rewards (the map's rush step without its animation).
  virtual eng::Task<void> CommitAndClaimBonusRush() { co_return; }
  // The level map's rush step with its animation on the map's scale (built from the template
  // "Events/BonusRushScale"; null: the step without animation).
  virtual eng::Task<void> HandleBonusRush(eng::GameObject* /*mapScale*/) { co_return; }

  // Season pass.
  virtual bool IsSeasonStarted() const { return false; }
  // The player has claimed at least one free reward of the running season.
  virtual bool ReceivedFreeSeasonRewards() const { return false; }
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
  // Free and premium step rewards ready to claim (0 or less: none).
  virtual int CountOfAvailableRewards() const { return 0; }
  // Starts the first season when due; at a season's end pays its unclaimed rewards and starts the
  // next (the level map awaits it each time it shows).
  virtual eng::Task<void> CheckEndOfSeason() { co_return; }
  // The season pass's screens, built by the events and placed by the screens that show them. The
  // level map shows its pass button while SeasonPassButtonShown holds; the button (named
  // "SeasonPassButton", sized 240 x 300) opens the pass popup on `mapScene`. The coin shop puts the
  // row first in its list while SeasonPassShopRowShown holds; the row takes `size`, opens the
  // premium offer on `shopScene`, and removes itself once the premium pass is active. The
  // out-of-moves popup runs the offer flow (offer, congratulation, step 1's premium rewards) on
  // its scene. Without the events each builds nothing.
  virtual bool SeasonPassButtonShown() const { return false; }
  virtual eng::GameObject* CreateSeasonPassButton(eng::GameObject* /*parent*/, BaseScene* /*mapScene*/) { return nullptr; }
  virtual bool SeasonPassShopRowShown() const { return false; }
  virtual eng::GameObject* CreateSeasonPassShopRow(eng::GameObject* /*parent*/, BaseScene* /*shopScene*/,
                                                   eng::Vec2 /*size*/) {
    return nullptr;
  }
  virtual eng::Task<void> OfferSeasonPass(BaseScene* /*scene*/) { co_return; }

  // Competitions.
  virtual bool IsCompetitionStarted() const { return false; }
  // The competition window is open now.
  virtual bool IsCompetitionRunning() const { return false; }
  // The place of that player in the stored competition progress, when the player is among them.
  virtual std::optional<int> CompetitionPlaceOf(const std::string& /*playerId*/) const { return std::nullopt; }
  // Sends the player's progress to the competition server without waiting for the answer.
  virtual void SendCompetitionProgress(eng::CancellationToken /*token*/) {}
  // The invitation may show: the player's level and the cooldown allow it, a window runs and enough
  // levels are left; the map's own mark of having shown it.
  virtual bool CanOfferCompetition() const { return false; }
  virtual bool CompetitionPopupShown() const { return false; }
  virtual void SetCompetitionPopupShown(bool /*shown*/) {}
  // The player won or lost the stored competition; competitions the player has won.
  virtual bool IsPlayerWinCompetition() const { return false; }
  virtual bool IsPlayerLooseCompetition() const { return false; }
  virtual int CompetitionWinCount() const { return 0; }
  // Fetches and stores the standings while joined; false when none came back (no internet).
  virtual eng::Task<bool> RefreshCompetitionProgress(eng::CancellationToken /*token*/) { co_return false; }
  // While joined: stops a competition whose window closed or that is outdated.
  virtual void StopCompetitionIfOver() {}
  // The level map's competition step, the last of its chain: the invitation once, the standings of
  // a decided competition, the stop of one whose window has closed.
  virtual eng::Task<void> CheckCompetition(eng::CancellationToken /*token*/) { co_return; }

  // Stars league: the level map's step past the last level (the welcome popup once per league, or
  // the league popup); true when the league is open and the map shows its league button (built
  // from the template "Events/StarsLeagueButton"), which stays shown once shown.
  virtual eng::Task<bool> HandleStarLeague() { co_return false; }

  // Win streak: the pieces its rewards place on the board at a level start, one per reward entry;
  // a lost level reset the stored step to 0 (the lose popup).
  virtual std::vector<DailyBonusType> WinStreakPieces() const { return {}; }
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
