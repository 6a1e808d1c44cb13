#pragma once
// The live events as the board, the level scene, the level flow and the game's services reach them
// (ILiveEvents): the season pass, the bonus rush, competitions and the win streak behind one seam.
// It lives on the long-lived "LiveEvents" object beside the two event managers and keeps the first
// copy registered.

#include "board/api/LiveEventsApi.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class LiveEvents : public eng::Component, public ILiveEvents {
 public:
  // Bonus rush.
  bool IsBonusRushActive() const override;
  void EarnProgress(int progress) override;
  bool EarnedEnoughForNextStep() const override;
  int EarnedProgress() const override;
  int BonusRushProgress() const override;
  int BonusRushStepAmount() const override;
  void CommitBonusRushProgress(bool eventFinished) override;
  void UpdateBonusRushState() override;
  int BonusRushCurrentStep() const override;
  int BonusRushStepCount() const override;
  bool IsBonusRushFirstTimeAvailable() const override;
  void BonusRushFirstTimeShown() override;
  eng::Task<void> CommitAndClaimBonusRush() override;
  eng::Task<void> HandleBonusRush(eng::GameObject* mapScale) override;

  // Season pass.
  bool IsSeasonStarted() const override;
  bool ReceivedFreeSeasonRewards() const override;
  int SeasonProgress() const override;
  void SetSeasonProgress(int value) override;
  bool IsPassActivated() const override;
  bool CanSeasonStart() const override;
  void StartFirstSeason() override;
  bool NeedMoreStars(int progress) const override;
  int CountOfAvailableRewards() const override;
  std::array<int, 5> LastProgressChanges() const override;
  eng::Task<void> CheckEndOfSeason() override;
  bool SeasonPassButtonShown() const override;
  eng::GameObject* CreateSeasonPassButton(eng::GameObject* parent, BaseScene* mapScene) override;
  bool SeasonPassShopRowShown() const override;
  eng::GameObject* CreateSeasonPassShopRow(eng::GameObject* parent, BaseScene* shopScene, eng::Vec2 size) override;
  eng::Task<void> OfferSeasonPass(BaseScene* scene) override;

  // Competitions.
  bool IsCompetitionStarted() const override;
  bool IsCompetitionRunning() const override;
  std::optional<int> CompetitionPlaceOf(const std::string& playerId) const override;
  void SendCompetitionProgress(eng::CancellationToken token) override;
  bool CanOfferCompetition() const override;
  bool CompetitionPopupShown() const override;
  void SetCompetitionPopupShown(bool shown) override;
  bool IsPlayerWinCompetition() const override;
  bool IsPlayerLooseCompetition() const override;
  eng::Task<bool> RefreshCompetitionProgress(eng::CancellationToken token) override;
  void StopCompetitionIfOver() override;
  eng::Task<void> CheckCompetition(eng::CancellationToken token) override;

  // Stars league.
  eng::Task<bool> HandleStarLeague() override;
  int CompetitionWinCount() const override;
  void TotalReset() override;

  // Win streak.
  std::vector<DailyBonusType> WinStreakPieces() const override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

// The first scene's "LiveEvents" object: the season pass, the bonus rush and the seam (and, in
// Debug builds, the events' overlay). It survives scene loads. Registers the events' screens.
eng::GameObject* BuildLiveEventsObject();
