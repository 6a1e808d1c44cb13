/*
 * Shows the state of the season pass, bonus rush, win streak and competition as text over the
 * game, with buttons that advance them or open their popups. Awake builds the widgets and leaves
 * the panel closed, SetOpen switches it, and Update rebuilds the text through Refresh and Describe
 * while it is open. The text is read afresh from the managers each time, so the overlay keeps no
 * copy of their state. Buttons that wait on the network run as detached tasks, which report
 * through the status label and carry the overlay's destroy token.
 */
#include "events/EventsDebugOverlay.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/BonusRushManager.h"
#include "events/CompetitionService.h"
#include "events/CountdownText.h"
#include "events/EventScreens.h"
#include "events/SeasonPassManager.h"
#include "events/WinStreak.h"
#include "framework/AnimatedButton.h"
#include "framework/UiBuilder.h"
#include "game/Screens.h"
#include "game/ZiraziRoravManager.h"

namespace {

const eng::Color kPanel = eng::Color::Rgb(12, 10, 24).WithAlpha(0.86f);
const eng::Color kInk = eng::Color::Rgb(210, 240, 210);

std::string YesNo(bool b) { return b ? "yes" : "no"; }

// The early returns go from no manager to a season not yet begun, so the long line is reached only
// with a started season. It relies on such a season having an end date.
std::string SeasonLine() {
  SeasonPassManager* pass = SeasonPassManager::Instance.get();
  if (!pass) return "Season pass: none";
  if (!pass->CanSeasonStart()) return "Season pass: not open yet";
  if (!pass->IsSeasonStarted()) return "Season pass: due, not started";
  return fmt::format("Season {}: {} stars, {}/{} steps ({}/{} in step), premium {}, to claim {}, ends {} ({})",
                     pass->SeasonNumber.Value(), pass->Progress.Value(), pass->ClearedLevels.Value(),
                     pass->Steps().size(), pass->CurrentLevelProgress.Value(), pass->CurrentLevelProgressMax.Value(),
                     YesNo(pass->IsPassActivated.Value()), pass->CountOfAvailableRewards.Value(),
                     pass->EndDate()->ToString().substr(0, 16), events::SeasonTimeLeftText());
}

std::string RushLine() {
  BonusRushManager* rush = BonusRushManager::Instance.get();
  if (!rush) return "Bonus rush: none";
  const int step = rush->CurrentStep.Value();
  // After the last step CurrentStep equals StepCount and no longer indexes a step, so the needed
  // amount is shown as 0.
  const int amount = step < rush->StepCount() ? rush->Steps()[static_cast<size_t>(step)].RequiredAmount : 0;
  // Steps count from zero but are shown from one: step 2 of 5 reads "3/5". With all five done,
  // step 5 stays "5/5" instead of becoming "6/5".
  return fmt::format("Bonus rush: {}, step {}/{}, {}/{} striped, earned {}, won {}",
                     rush->IsBonusRushActive.Value() ? "running" : "not running", step + 1 > rush->StepCount() ? step : step + 1,
                     rush->StepCount(), rush->Progress.Value(), amount, rush->EarnedProgress.Value(),
                     rush->GetCompletedRushesAmount());
}

std::string StreakLine() {
  ZiraziRoravManager* m = ZiraziRoravManager::instance.get();
  return fmt::format("Win streak: stored step {}/{}, this level's {}", WinStreak::StoredStep(), WinStreak::StepCount(),
                     m ? m->runtimeWinStreakStep() : 0);
}

std::string CompetitionLines() {
  // The competition window is measured in UTC, unlike the season's end, which SeasonTimeLeftText
  // compares with the local clock.
  const eng::DateTime now = eng::UtcCalendar(eng::Engine::Get().clock().UtcNow());
  std::string s;
  if (CompetitionService::IsCompetitionRunning())
    s = fmt::format("Competition: window open, closes in {}",
                    events::CountdownText(CompetitionService::GetCompetitionEndDate() - now));
  else
    s = "Competition: no window";
  s += fmt::format(", available {}, joined {}, won {}, server {}", YesNo(CompetitionService::IsCompetitionAvailable()),
                   YesNo(CompetitionService::IsCompetitionStarted()), CompetitionService::GetWinCount(),
                   CompetitionService::ServerUrl().empty() ? "none" : CompetitionService::ServerUrl());
  // The standings follow only for a player who has joined; the summary above is written in either
  // case.
  if (!CompetitionService::IsCompetitionStarted()) return s;
  const CompetitionResponse record = CompetitionService::GetCompetitionProgress();
  // May be empty. The loop tests for that, since an empty id would otherwise mark any row without
  // an id as "(you)".
  const std::string own = CompetitionService::PlayerId();
  for (const PlayerCompetitionData& p : record.Players)
    s += fmt::format("\n  {}. {} {}/{}{}", p.Place, p.Name, p.Score, CompetitionService::GetMaxProgress(),
                     !own.empty() && p.Id == own ? "  (you)" : "");
  if (CompetitionService::IsPlayerWinCompetition()) s += "\n  you won a prize";
  if (CompetitionService::IsPlayerLooseCompetition()) s += "\n  three others finished first";
  return s;
}

// The label is held by Ref and tested again after the await, because the overlay may be destroyed
// while the request runs.
eng::Task<void> Join(eng::Ref<eng::Text> status, eng::CancellationToken token) {
  if (status) status->SetText("joining...");
  const bool joined = co_await CompetitionService::JoinCompetition("0", "0", "Player", token);
  if (status) status->SetText(joined ? "joined" : "no internet: nothing came back");
}

eng::Task<void> Checks(eng::Ref<eng::Text> status, eng::CancellationToken token) {
  if (status) status->SetText("map checks...");
  co_await EventsDebugOverlay::RunMapChecks(token);
  if (status) status->SetText("map checks done");
}

}  // namespace

// The competition part comes last because its length varies with the number of players.
std::string EventsDebugOverlay::Describe() {
  return SeasonLine() + "\n" + RushLine() + "\n" + StreakLine() + "\n" + CompetitionLines();
}

// Needs no overlay instance. The three parts run one after another, each awaited before the next,
// and a missing manager or an unjoined competition skips just its own part.
eng::Task<void> EventsDebugOverlay::RunMapChecks(eng::CancellationToken token) {
  if (BonusRushManager* rush = BonusRushManager::Instance.get()) {
    // Brings the state up to date first, so the active flag tested next is current. The claim is
    // made only if at least one has been earned.
    rush->UpdateBonusRushState();
    if (rush->IsBonusRushActive.Value() && rush->EarnedProgress.Value() >= 1) co_await rush->CommitAndClaim();
  }
  if (SeasonPassManager* pass = SeasonPassManager::Instance.get()) co_await pass->CheckEndOfSeason();
  if (CompetitionService::IsCompetitionStarted()) {
    // Fetched before StopIfOver so that the decision rests on the newest standings. If nothing
    // comes back, StopIfOver still runs, on the stored record.
    const bool fetched = co_await CompetitionService::RefreshCompetitionProgress(token);
    if (!fetched) eng::log::Info("competitions: no standings came back; the stored record stays");
    CompetitionService::StopIfOver();
  }
}

void EventsDebugOverlay::Awake() {
  eng::GameObject* canvas = ui::Canvas("EventsDebugCanvas", gameObject(), 900);
  // A child of the canvas, not of the panel, so the tab stays visible to open the panel again
  // after it has been hidden.
  tab_ = ui::Button("EventsDebugTab", canvas, "events", {150, 56}, {90, 40}, [this] { SetOpen(!open_); }, "",
                    kPanel)->gameObject();
  eng::RectTransform::Of(tab_.get())->SetAnchors({0, 0}, {0, 0});
  eng::GameObject* panel = ui::Element("EventsDebugPanel", canvas, {1060, 580}, {0, 380}, {0.5f, 0});
  ui::Image("Background", panel, "", {1060, 580}, {}, kPanel);
  text_ = ui::Text("State", panel, "", 26, {1020, 330}, {0, 60}, kInk, false, eng::TextAnchor::UpperLeft);
  status_ = ui::Text("Status", panel, "", 26, {500, 50}, {-250, -195}, kInk, false, eng::TextAnchor::MiddleLeft);
  // The season pass without the level map: a few stars more, and its popup over the screen.
  ui::Button("PassStars", panel, "+3 stars", {170, 56}, {-420, -135}, [] {
    // Adds stars through SetCurrentProgress instead of writing Progress, and does nothing before
    // the season has started.
    if (SeasonPassManager* pass = SeasonPassManager::Instance.get(); pass && pass->IsSeasonStarted())
      pass->SetCurrentProgress(pass->Progress.Value() + 3);
  }, "", eng::Color::Rgb(140, 90, 40));
  ui::Button("PassPopup", panel, "pass", {170, 56}, {-230, -135}, [this] {
    // Closes the panel first so that it does not stay over the popup.
    SetOpen(false);
    screens::OpenAndWait(screens::FirstActiveScene(), screens::kSeasonPassPopup).Forget();
  }, "", eng::Color::Rgb(110, 60, 150));
  // The destroy token ties the request to the overlay's life, and Forget lets the click return
  // without waiting for it.
  ui::Button("Join", panel, "join", {170, 56}, {120, -195}, [this] { Join(status_, DestroyToken()).Forget(); }, "",
             eng::Color::Rgb(60, 120, 80));
  ui::Button("MapChecks", panel, "map checks", {230, 56}, {340, -195}, [this] { Checks(status_, DestroyToken()).Forget(); },
             "", eng::Color::Rgb(60, 90, 140));
  // The events' screens, opened where the game would open them.
  const std::pair<const char*, const char*> screens[] = {
      {"race", "Popups/CompetitionPopup"},    {"invite", "Popups/StartCompetitionPopup"},
      {"rush", "Popups/BonusRushPopup"},      {"stages", "Popups/BonusRushRewardsPopup"},
      {"league", "Popups/StarsLeaguePopup"},  {"welcome", "Popups/StarsLeagueWelcomePopup"}};
  // Six buttons of 160 with gaps of 16 give the step of 176. Starting at -440, the last lands on
  // 440, so the row is centred.
  float x = -440;
  for (const auto& [label, name] : screens) {
    const std::string popup = name;
    ui::Button(std::string("Open_") + label, panel, label, {160, 56}, {x, -258}, [popup] {
      screens::OpenAndWait(event_screens::HostScene(), popup).Forget();
    }, "", eng::Color::Rgb(110, 80, 150));
    x += 176;
  }
  // Must be set before SetOpen, which skips a null panel; the other way round, the panel would
  // start out visible.
  panel_ = panel;
  SetOpen(false);
}

void EventsDebugOverlay::SetOpen(bool open) {
  open_ = open;
  if (panel_) panel_->SetActive(open);
  // Already past the half-second limit in Update, so a panel just opened shows current text on the
  // next frame, not what it held when it was closed.
  sinceRefresh_ = 1;
}

void EventsDebugOverlay::Update() {
  if (!open_) return;
  // Unscaled time keeps the text refreshing while the game's own time is paused or slowed.
  sinceRefresh_ += eng::Engine::Get().time().unscaledDeltaTime();
  if (sinceRefresh_ < 0.5f) return;
  // Starts again from zero instead of subtracting the interval, so a long frame leads to one
  // refresh and not to several in a row.
  sinceRefresh_ = 0;
  Refresh();
}

void EventsDebugOverlay::Refresh() {
  if (text_) text_->SetText(Describe());
}
