/*
 * Answers the events' calls from the rest of the game by passing them to whoever holds the state:
 * the bonus rush and season pass managers, the static competition service or the stored win
 * streak. The class has no fields of its own, and a missing manager gives false, 0 or no action,
 * so callers need not check for one. Waiting calls are coroutines that await the manager or a flow
 * function. BuildLiveEventsObject registers the screens and puts the managers and this component
 * on one object, and Awake makes it the registered copy if none is there yet.
 */
#include "events/LiveEvents.h"

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "events/BonusRushManager.h"
#include "events/BonusRushScreens.h"
#include "events/CompetitionScreens.h"
#include "events/CompetitionService.h"
#include "events/EventScreens.h"
#include "events/EventsDebugOverlay.h"
#include "events/SeasonPassButton.h"
#include "events/SeasonPassManager.h"
#include "events/SeasonPassOffer.h"
#include "events/SeasonPassScreens.h"
#include "events/StarsLeague.h"
#include "events/WinStreak.h"

namespace {

// Looked up anew on every call and not cached, so a manager that has gone reads as null at once
// and the callers below fall back to their neutral answers.
BonusRushManager* Rush() { return BonusRushManager::Instance.get(); }
SeasonPassManager* Pass() { return SeasonPassManager::Instance.get(); }

// Reports one step of progress and stores the record that comes back; coroutine state goes in as
// parameters.
eng::Task<void> SendProgress(std::string token, eng::CancellationToken cancel) {
  // The caller forgets this task and goes on, so the access token must live in the coroutine's own
  // parameters until the request takes it.
  std::optional<CompetitionResponse> record = co_await CompetitionService::UpdateCompetitionProgress(std::move(token), cancel);
  if (record)
    eng::log::Info("UpdateCompetitionProgress Request ended. Result is not null.");
  else
    eng::log::Info("UpdateCompetitionProgress Request ended. Result is null.");
  // Without a record nothing is handed over here, and the lack of a result shows only in the log.
  if (record) CompetitionService::UpdateCompetitionProgress(*record);
}

}  // namespace

void LiveEvents::Awake() {
  eng::GameObject::DontDestroyOnLoad(gameObject());
  if (!ILiveEvents::Get()) ILiveEvents::Register(this);
}

// This also runs for a copy that Awake did not register, so the call names the object that is
// leaving.
void LiveEvents::OnDestroy() { ILiveEvents::Unregister(this); }

// ---------------------------------------------------------------- bonus rush

bool LiveEvents::IsBonusRushActive() const { return Rush() && Rush()->IsBonusRushActive.Value(); }

void LiveEvents::EarnProgress(int progress) {
  if (Rush()) Rush()->EarnProgress(progress);
}

bool LiveEvents::EarnedEnoughForNextStep() const { return Rush() && Rush()->EarnedEnoughForNextStep(); }
int LiveEvents::EarnedProgress() const { return Rush() ? Rush()->EarnedProgress.Value() : 0; }
int LiveEvents::BonusRushProgress() const { return Rush() ? Rush()->Progress.Value() : 0; }

// CurrentStep is an index from 0 into Steps(). An index outside the list gives 0 instead of a read
// past its end: with 5 steps, 0 to 4 give their RequiredAmount and 5 gives 0.
int LiveEvents::BonusRushStepAmount() const {
  BonusRushManager* rush = Rush();
  if (!rush) return 0;
  const int step = rush->CurrentStep.Value();
  if (step < 0 || step >= rush->StepCount()) return 0;
  return rush->Steps()[static_cast<size_t>(step)].RequiredAmount;
}

// The flag has no effect here: a finished and a running event take the same commit.
void LiveEvents::CommitBonusRushProgress(bool) {
  if (Rush()) Rush()->CommitBonusRushProgress();
}

void LiveEvents::UpdateBonusRushState() {
  if (Rush()) Rush()->UpdateBonusRushState();
}

int LiveEvents::BonusRushCurrentStep() const { return Rush() ? Rush()->CurrentStep.Value() : 0; }
int LiveEvents::BonusRushStepCount() const { return Rush() ? Rush()->StepCount() : 0; }
bool LiveEvents::IsBonusRushFirstTimeAvailable() const { return Rush() && Rush()->IsBonusRushFirstTimeAvailable(); }

void LiveEvents::BonusRushFirstTimeShown() {
  if (Rush()) Rush()->BonusRushFirstTimeShown();
}

// Without a manager the task ends at once, with nothing claimed.
eng::Task<void> LiveEvents::CommitAndClaimBonusRush() {
  if (BonusRushManager* rush = Rush()) co_await rush->CommitAndClaim();
}

eng::Task<void> LiveEvents::HandleBonusRush(eng::GameObject* mapScale) {
  // The leading :: picks the free function. Without it the name would find this method first.
  co_await ::HandleBonusRush(eng::Ref<eng::GameObject>(mapScale));
}

// ---------------------------------------------------------------- season pass

bool LiveEvents::IsSeasonStarted() const { return Pass() && Pass()->IsSeasonStarted(); }
// True from the first free claim on. The next season empties the list, which makes it false again.
bool LiveEvents::ReceivedFreeSeasonRewards() const { return Pass() && Pass()->ReceivedFreeRewards.Count() > 0; }
int LiveEvents::SeasonProgress() const { return Pass() ? Pass()->Progress.Value() : 0; }

// Goes through SetCurrentProgress and not straight to the value, because that also stores the
// number and fills LastProgressChanges.
void LiveEvents::SetSeasonProgress(int value) {
  if (Pass()) Pass()->SetCurrentProgress(value);
}

bool LiveEvents::IsPassActivated() const { return Pass() && Pass()->IsPassActivated.Value(); }
bool LiveEvents::CanSeasonStart() const { return Pass() && Pass()->CanSeasonStart(); }

void LiveEvents::StartFirstSeason() {
  if (Pass()) Pass()->StartFirstSeason();
}

bool LiveEvents::NeedMoreStars(int progress) const { return Pass() && Pass()->NeedMoreStars(progress); }
int LiveEvents::CountOfAvailableRewards() const { return Pass() ? Pass()->CountOfAvailableRewards.Value() : 0; }

// Slots 0 and 1 hold the stars inside the step and the step's size before the last change, slots 2
// and 3 the same after it, and slot 4 the difference in stars. All are zero without a manager.
std::array<int, 5> LiveEvents::LastProgressChanges() const {
  return Pass() ? Pass()->LastProgressChanges : std::array<int, 5>{};
}

eng::Task<void> LiveEvents::CheckEndOfSeason() {
  if (SeasonPassManager* pass = Pass()) co_await pass->CheckEndOfSeason();
}

bool LiveEvents::SeasonPassButtonShown() const {
  SeasonPassManager* pass = Pass();
  // Once a season can start, any one of three reasons keeps the button: stars still to collect, a
  // reward to claim, or a premium pass not yet active. It goes when none is left.
  return pass && pass->CanSeasonStart() &&
         (pass->NeedMoreStars(SeasonPassManager::GetCurrentProgress()) || pass->CountOfAvailableRewards.Value() > 0 ||
          !pass->IsPassActivated.Value());
}

eng::GameObject* LiveEvents::CreateSeasonPassButton(eng::GameObject* parent, BaseScene* mapScene) {
  return BuildSeasonPassButton(parent, mapScene);
}

// Offered only while a season runs without the premium pass. SeasonPassRow removes itself by the
// same flag if the pass is activated while the shop is open.
bool LiveEvents::SeasonPassShopRowShown() const {
  return Pass() && Pass()->IsSeasonStarted() && !Pass()->IsPassActivated.Value();
}

eng::GameObject* LiveEvents::CreateSeasonPassShopRow(eng::GameObject* parent, BaseScene* shopScene, eng::Vec2 size) {
  return BuildSeasonPassRow(parent, shopScene, size);
}

eng::Task<void> LiveEvents::OfferSeasonPass(BaseScene* scene) {
  co_await season_pass::RunOfferFlow(scene, season_pass::kStorePurchaseContext);
}

// ---------------------------------------------------------------- competitions

bool LiveEvents::IsCompetitionStarted() const { return CompetitionService::IsCompetitionStarted(); }
bool LiveEvents::IsCompetitionRunning() const { return CompetitionService::IsCompetitionRunning(); }

std::optional<int> LiveEvents::CompetitionPlaceOf(const std::string& playerId) const {
  // An empty id is turned away first, since it would otherwise match a player record whose own Id
  // is empty.
  if (playerId.empty()) return std::nullopt;
  for (const PlayerCompetitionData& p : CompetitionService::GetCompetitionProgress().Players)
    if (p.Id == playerId) return p.Place;
  return std::nullopt;
}

// The access token is read now, before the request starts. The task is then let go, so the caller
// neither waits nor learns the outcome.
void LiveEvents::SendCompetitionProgress(eng::CancellationToken token) {
  SendProgress(CompetitionService::AccessToken(), token).Forget();
}

bool LiveEvents::CanOfferCompetition() const {
  return CompetitionService::IsCompetitionAvailable() && CompetitionService::IsCompetitionRunning() &&
         CompetitionService::CanStartCompetition();
}

bool LiveEvents::CompetitionPopupShown() const { return CompetitionService::PopupShown(); }
void LiveEvents::SetCompetitionPopupShown(bool shown) { CompetitionService::SetPopupShown(shown); }
bool LiveEvents::IsPlayerWinCompetition() const { return CompetitionService::IsPlayerWinCompetition(); }
bool LiveEvents::IsPlayerLooseCompetition() const { return CompetitionService::IsPlayerLooseCompetition(); }

eng::Task<bool> LiveEvents::RefreshCompetitionProgress(eng::CancellationToken token) {
  // With no competition started there is nothing to refresh, so the answer is false without a
  // request.
  if (!CompetitionService::IsCompetitionStarted()) co_return false;
  co_return co_await CompetitionService::RefreshCompetitionProgress(token);
}

void LiveEvents::StopCompetitionIfOver() { CompetitionService::StopIfOver(); }
// As with the bonus rush, the :: reaches the free function and not this method.
eng::Task<void> LiveEvents::CheckCompetition(eng::CancellationToken token) { co_await ::CheckCompetition(token); }

// ---------------------------------------------------------------- stars league

eng::Task<bool> LiveEvents::HandleStarLeague() { co_return co_await ::HandleStarLeague(); }
int LiveEvents::CompetitionWinCount() const { return CompetitionService::GetWinCount(); }
// The season pass registers and reads the store anew when the start-up makes it again.
void LiveEvents::TotalReset() { SeasonPassManager::TotalReset(); }

// ---------------------------------------------------------------- win streak

std::vector<DailyBonusType> LiveEvents::WinStreakPieces() const {
  // The step is read from the store on each call and not changed here, so asking twice gives the
  // pieces of the same step. Step 0 is left out of the log.
  const int step = WinStreak::StoredStep();
  std::vector<DailyBonusType> pieces = WinStreak::PiecesForStep(step);
  if (step > 0) eng::log::Info("win streak: step {} places {} pieces", step, pieces.size());
  return pieces;
}

// ---------------------------------------------------------------- the object

eng::GameObject* BuildLiveEventsObject() {
  // Both registrations come before the object and its components are made, so no component here
  // runs ahead of them.
  season_pass::RegisterScreens();
  RegisterEventScreens();
  eng::BuildScope scope;
  eng::GameObject* go = eng::GameObject::Create("LiveEvents");
  go->AddComponent<SeasonPassManager>();
  go->AddComponent<BonusRushManager>();
  go->AddComponent<LiveEvents>();
#ifndef NDEBUG
  go->AddComponent<EventsDebugOverlay>();
#endif
  return go;
}
