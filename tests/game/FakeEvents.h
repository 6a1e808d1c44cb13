/*
 * Stands in for the live-event service by answering its queries from public fields, so a test
 * picks a branch by assigning a field and then running the code that asks. Calls that act on an
 * event write back into the same fields and usually bump a counter, which lets a test check both
 * the new state and how often the call was made. The fixture registers its instance through
 * ILiveEvents and unregisters it on teardown.
 */
#pragma once
// The live events as the economy and the level popups see them, set by each test.

#include <array>
#include <optional>
#include <string>

#include "board/api/LiveEventsApi.h"

namespace test {

struct FakeEvents : ILiveEvents {
  bool rushActive = false;
  bool earnedEnough = false;
  int earned = 0;
  int progress = 0;
  int stepAmount = 10;
  int commits = 0;
  bool passActivated = false;
  bool competitionRunning = false;
  bool competitionStarted = false;
  std::string placedPlayer;
  int place = 0;
  // Season pass, first-time rush and competition results, for the end popups and the profile.
  bool seasonStarted = false;
  bool seasonCanStart = false;
  int seasonStarts = 0;
  int seasonProgress = 0;
  int seasonNeeds = 0;  // stars the pass needs in all
  std::array<int, 5> lastChanges{};
  int availableRewards = 0;
  bool rushFirstTime = false;
  bool competitionPopupShown = false;
  bool playerWon = false;
  bool playerLost = false;
  int competitionWins = 0;
  int streakLosses = 0;
  int seasonOffers = 0;  // premium offers run; taking one when `offerTaken`
  bool offerTaken = false;

  bool IsBonusRushActive() const override { return rushActive; }
  bool EarnedEnoughForNextStep() const override { return earnedEnough; }
  int EarnedProgress() const override { return earned; }
  int BonusRushProgress() const override { return progress; }
  int BonusRushStepAmount() const override { return stepAmount; }
  // Moves the earned amount into the progress and zeroes it: progress 10 with 4 earned becomes 14
  // and 0. A repeated commit therefore adds nothing, though the counter still rises. The flag is
  // ignored.
  void CommitBonusRushProgress(bool) override {
    ++commits;
    progress += earned;
    earned = 0;
  }
  bool IsPassActivated() const override { return passActivated; }
  bool IsCompetitionStarted() const override { return competitionStarted; }
  bool IsCompetitionRunning() const override { return competitionRunning; }
  bool IsBonusRushFirstTimeAvailable() const override { return rushFirstTime; }
  bool IsSeasonStarted() const override { return seasonStarted; }
  bool CanSeasonStart() const override { return seasonCanStart; }
  // Leaves seasonCanStart as the test set it, so CanSeasonStart may still answer true after the
  // start.
  void StartFirstSeason() override {
    ++seasonStarts;
    seasonStarted = true;
  }
  int SeasonProgress() const override { return seasonProgress; }
  void SetSeasonProgress(int value) override { seasonProgress = value; }
  // The bound is exclusive: with 20 needed, 19 still needs more and 20 does not.
  bool NeedMoreStars(int p) const override { return p < seasonNeeds; }
  std::array<int, 5> LastProgressChanges() const override { return lastChanges; }
  int CountOfAvailableRewards() const override { return availableRewards; }
  bool CompetitionPopupShown() const override { return competitionPopupShown; }
  bool IsPlayerWinCompetition() const override { return playerWon; }
  bool IsPlayerLooseCompetition() const override { return playerLost; }
  int CompetitionWinCount() const override { return competitionWins; }
  void OnWinStreakLost() override { ++streakLosses; }
  eng::Task<void> OfferSeasonPass(BaseScene*) override {
    ++seasonOffers;
    if (offerTaken) passActivated = true;
    co_return;
  }
  std::optional<int> CompetitionPlaceOf(const std::string& id) const override {
    // The empty id is refused first because placedPlayer is empty by default; comparing alone
    // would give an unknown player place 0.
    if (id.empty() || id != placedPlayer) return std::nullopt;
    return place;
  }
};

}  // namespace test
