// The schedule and the stored state of competitions; the requests are in CompetitionClient.cpp.

#include "events/CompetitionService.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Settings.h"
#include "game/LumoraAnalytics.h"
#include "game/Rewards.h"
#include "game/Screens.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

namespace {

// Answers from the UTC clock and the configuration whether a competition window is open, and keeps
// the joined flag, the standings, the end time and the row pictures in the stored settings. The
// window questions first read a Schedule, which counts as shut when the configuration gives none,
// and then step over its weekdays. UpdateCompetitionProgress writes the record that the winner,
// loser and own-player questions read back through GetCompetitionProgress. An ending calls
// StopCompetition before ResetProgress: the one reports the result and clears the joined flag, the
// other discards the record.
constexpr eng::TimeSpan kDay{eng::DateTime::kTicksPerDay};
constexpr eng::TimeSpan kHour{3600 * eng::DateTime::kTicksPerSecond};
constexpr eng::TimeSpan kMinute{60 * eng::DateTime::kTicksPerSecond};

const GameConfiguration* Config() { return ZiraziRoravManager::Configuration(); }

eng::DateTime UtcNow() { return eng::UtcCalendar(eng::Engine::Get().clock().UtcNow()); }

// Logs a problem of the configuration once, until another one comes up.
void LogScheduleProblemOnce(const std::string& problem) {
  static std::string last;
  if (problem == last) return;
  last = problem;
  eng::log::Error("competitions: {}; no competition runs", problem);
}

// The weekly windows as the configuration gives them; `valid` is false when they cannot be read.
struct Schedule {
  bool valid = false;
  std::array<bool, 7> days{};
  eng::TimeSpan start{0};

  // Callers pass today + 6 for yesterday: with today 2, 8 wraps to 1. The inner + 7 brings a
  // negative remainder back into range, so -1 gives 6.
  bool Enabled(int weekday) const { return valid && days[static_cast<size_t>(((weekday % 7) + 7) % 7)]; }
};

// "hh:mm" or "hh:mm:ss", hours 0 to 23.
std::optional<eng::TimeSpan> ParseTimeOfDay(std::string_view text) {
  // Seconds left out stay 0: "9:30" gives 9, 30, 0, a span of 34,200 seconds.
  int parts[3] = {0, 0, 0};
  int count = 0;
  size_t i = 0;
  while (count < 3) {
    const size_t from = i;
    int v = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - from < 2) v = v * 10 + (text[i++] - '0');
    if (i == from) return std::nullopt;
    parts[count++] = v;
    if (i == text.size()) break;
    if (text[i] != ':') return std::nullopt;
    ++i;
  }
  // "12" is refused for having one field, "24:00" for its hour and "1:2:3:4" for the text left
  // over.
  if (i != text.size() || count < 2 || parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
  return eng::TimeSpan((parts[0] * 3600LL + parts[1] * 60LL + parts[2]) * eng::DateTime::kTicksPerSecond);
}

Schedule ReadSchedule() {
  Schedule s;
  const GameConfiguration* config = Config();
  if (!config) return s;
  if (config->competitionDaysEnabling.size() < 7) {
    LogScheduleProblemOnce("competitionDaysEnabling has " + std::to_string(config->competitionDaysEnabling.size()) +
                           " weekdays, not 7");
    return s;
  }
  // A missing start time becomes an empty text, which fails to parse and is logged like an
  // unreadable one.
  const std::string time = config->competitionStartTime.value_or("");
  std::optional<eng::TimeSpan> start = ParseTimeOfDay(time);
  if (!start) {
    LogScheduleProblemOnce("competitionStartTime \"" + time + "\" is not a time of day (hh:mm or hh:mm:ss)");
    return s;
  }
  for (size_t d = 0; d < 7; ++d) s.days[d] = config->competitionDaysEnabling[d];
  s.start = *start;
  s.valid = true;
  return s;
}

// A signed decimal count, blanks around it allowed.
std::optional<std::int64_t> ParseInt64(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  // std::from_chars reads a leading minus but no plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int64_t n = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, n);
  // "12a" fails because p stops before the end, a number beyond 64 bits through ec.
  if (text.empty() || ec != std::errc() || p != end) return std::nullopt;
  return n;
}

eng::DateTime FromTicksClamped(std::int64_t ticks) {
  if (ticks < 0) return eng::DateTime::Min();
  return eng::DateTime::FromTicks(ticks).value_or(eng::DateTime::Max());
}

// The stored end of the last competition, when it reads as a tick count.
std::optional<std::int64_t> StoredEndTime() {
  // Callers cannot tell an absent end time from an unreadable one; IsCompetitionAvailable applies
  // no cooldown in both cases.
  if (!StoredKeys::CompetitionEndTime.Has()) return std::nullopt;
  const std::string text = StoredKeys::CompetitionEndTime.Get();
  std::optional<std::int64_t> ticks = ParseInt64(text);
  if (!ticks) eng::log::Warn("competitions: stored \"{}\" is not a tick count ({}); it counts as missing",
                             StoredKeys::CompetitionEndTime.key, text);
  return ticks;
}

int Cooldown() { return Config() ? Config()->competitionCooldown : 0; }

}  // namespace

// ---------------------------------------------------------------- schedule

int CompetitionService::GetMaxProgress() { return Config() ? Config()->competitionMaxProgress : 0; }

bool CompetitionService::IsCompetitionRunning() {
  const Schedule s = ReadSchedule();
  const eng::DateTime now = UtcNow();
  const int today = now.dayOfWeek();
  const bool t = s.Enabled(today), y = s.Enabled(today + 6);
  const eng::DateTime opening = now.Date() + s.start;
  // Both days enabled means the middle of a run, open around the clock, so this test has to come
  // before the two that look at the start time. With two enabled days and a start of 10:00, the
  // first is open from 10:00, the second all day and the day after until 10:00.
  if (t && y) return true;
  if (t) return now >= opening;
  if (y) return now < opening;
  return false;
}

eng::DateTime CompetitionService::GetCompetitionEndDate() {
  const Schedule s = ReadSchedule();
  const eng::DateTime now = UtcNow();
  // Counts the enabled days from today on. On the first of two, i stops at 2 and the end is the
  // start time two days ahead; on the closing day i stays 0 and the end is today.
  int i = 0;
  while (i <= 6 && s.Enabled(now.dayOfWeek() + i)) ++i;
  const int k = i % 7;  // every day enabled: today's start time
  return now.Date() + kDay * k + s.start;
}

bool CompetitionService::IsEnoughTimeToStartAgain() {
  const Schedule s = ReadSchedule();
  const eng::DateTime now = UtcNow();
  // An enabled day passes at whatever hour; the day after a run needs more than an hour before the
  // closing. With a start of 10:00, 08:59 passes and 09:00 does not.
  if (s.Enabled(now.dayOfWeek())) return true;
  return s.Enabled(now.dayOfWeek() + 6) && now + kHour < now.Date() + s.start;
}

bool CompetitionService::IsCompetitionAvailable() {
  const GameConfiguration* config = Config();
  if (!config || StoredKeys::NextLevel() < config->competitionStartLevel) return false;
  std::optional<std::int64_t> end = StoredEndTime();
  if (!end) return true;
  // With a cooldown of 30 minutes and an end at 12:00, this turns true just after 12:30. Raw ticks
  // are compared, so the stored number needs no conversion to a date.
  return *end < UtcNow().ticks() - (kMinute * Cooldown()).count();
}

eng::DateTime CompetitionService::GetCooldownEndDate() {
  // With no readable end the cooldown counts from now, so the date moves on with each call.
  const std::int64_t end = StoredEndTime().value_or(UtcNow().ticks());
  return FromTicksClamped(end) + kMinute * Cooldown();
}

bool CompetitionService::CanStartCompetition() {
  const GameConfiguration* config = Config();
  // With 100 levels and a goal of 10, a next level of 90 passes and 91 does not.
  return config && config->levelsCount - config->competitionMaxProgress >= StoredKeys::NextLevel();
}

bool CompetitionService::IsCompetitionOutdated() {
  const Schedule s = ReadSchedule();
  const CompetitionResponse record = GetCompetitionProgress();
  // Timestamp counts seconds from 1970: 1.5 becomes 1,500 ms and then 15,000,000 ticks.
  const double ms = std::round(record.Timestamp * 1000.0);
  const eng::DateTime epoch = *eng::DateTime::FromParts(1970, 1, 1);
  // Clamped while still a double, because converting one outside the 64-bit range is undefined;
  // the limits also keep the sum with the epoch inside the calendar.
  const double ticks = std::clamp(ms * 10'000.0, -static_cast<double>(epoch.ticks()),
                                  static_cast<double>(eng::DateTime::kMaxTicks - epoch.ticks()));
  const eng::DateTime start = epoch + eng::TimeSpan(static_cast<std::int64_t>(ticks));
  // Steps over the enabled days from the record's own weekday and keeps its time of day. A record
  // from the first of two enabled days at 14:00 is outdated after 14:00 two days later, whatever
  // the schedule's start time. With every weekday enabled i ends at 7, a full week.
  int i = 0;
  while (i <= 6 && s.Enabled((start + kDay * i).dayOfWeek())) ++i;
  return start + kDay * i < UtcNow();
}

// ---------------------------------------------------------------- state

bool CompetitionService::IsCompetitionStarted() { return StoredKeys::CompetitionStarted.Get() > 0; }
void CompetitionService::SetCompetitionStarted() { StoredKeys::CompetitionStarted.Set(1); }

bool CompetitionService::IsSomeoneCompletedCompetition() {
  return GetCompetitionProgress().MaximumProgress == GetMaxProgress();
}

bool CompetitionService::IsCompetitionCompleted() {
  if (!IsCompetitionStarted()) return false;
  if (!IsCompetitionRunning()) return true;
  return IsSomeoneCompletedCompetition();
}

std::vector<PlayerCompetitionData> CompetitionService::Ordered(const CompetitionResponse& record) {
  std::vector<PlayerCompetitionData> players = record.Players;
  std::ranges::stable_sort(players, [](const PlayerCompetitionData& a, const PlayerCompetitionData& b) {
    // Place decides between equal scores: scores 5, 7, 5 with places 2, 3, 1 come out as 7, then 5
    // of place 1, then 5 of place 2.
    if (a.Score != b.Score) return a.Score > b.Score;
    return a.Place < b.Place;
  });
  return players;
}

std::vector<PlayerCompetitionData> CompetitionService::GetWinners(const CompetitionResponse& record) {
  std::vector<PlayerCompetitionData> winners;
  // With a goal of 10 and scores 12, 10, 10, 10, the fourth player has reached the goal and is
  // still no winner.
  const int goal = GetMaxProgress();
  for (const PlayerCompetitionData& p : Ordered(record))
    if (p.Score >= goal && winners.size() < 3) winners.push_back(p);
  return winners;
}

std::optional<PlayerCompetitionData> CompetitionService::OwnPlayer() {
  const std::string id = PlayerId();
  // Without this test a signed-out player, whose id is empty, would match an entry without an id.
  if (id.empty()) return std::nullopt;
  for (const PlayerCompetitionData& p : GetCompetitionProgress().Players)
    if (p.Id == id) return p;
  return std::nullopt;
}

bool CompetitionService::IsPlayerWinCompetition() {
  const std::string id = PlayerId();
  if (id.empty()) return false;
  for (const PlayerCompetitionData& p : GetWinners(GetCompetitionProgress()))
    if (p.Id == id) return true;
  return false;
}

bool CompetitionService::IsPlayerLooseCompetition() {
  const std::vector<PlayerCompetitionData> winners = GetWinners(GetCompetitionProgress());
  // While one of the three winning places is open, nobody has lost, however far behind. Once they
  // are taken, a player without an id counts as lost too.
  if (winners.size() < 3) return false;
  const std::string id = PlayerId();
  return std::ranges::none_of(winners, [&](const PlayerCompetitionData& p) { return !id.empty() && p.Id == id; });
}

void CompetitionService::ReportCompleted(const CompetitionResponse& record) {
  const std::string id = PlayerId();
  const std::vector<PlayerCompetitionData> order = Ordered(record);
  // Counted from 0 for the leader; stays -1 when nobody is signed in or the record has no entry
  // for the player.
  int position = -1;
  for (size_t i = 0; i < order.size() && !id.empty(); ++i)
    if (order[i].Id == id) {
      position = static_cast<int>(i);
      break;
    }
  LumoraAnalytics::CompetitionCompleted(position, record.PlayersCount);
}

void CompetitionService::StopCompetition(bool withoutDelay) {
  // The result goes out once: from the record still stored while the player is in the competition.
  if (IsCompetitionStarted() && StoredKeys::CompetitionProgress.Has()) ReportCompleted(GetCompetitionProgress());
  // Cleared after the report, which depends on this flag. The record itself stays stored, so the
  // standings can still be read until ResetProgress.
  StoredKeys::CompetitionStarted.Set(0);
  eng::DateTime end = UtcNow();
  // Moving the end back a day makes a cooldown shorter than a day count as over at once.
  if (withoutDelay) end = end - kDay;
  StoredKeys::CompetitionEndTime.Set(std::to_string(end.ticks()));
  for (int row = 0; row < ProgressAvatarRowsKeptPerStop; ++row)
    if (StoredKeys::CompetitionProgressAvatar.Has(row)) StoredKeys::CompetitionProgressAvatar.Delete(row);
  eng::log::Info("competitions: stopped{}", withoutDelay ? " without delay" : "");
}

void CompetitionService::StopIfOver() {
  if (!IsCompetitionStarted()) return;
  // A closed window brings the normal cooldown. With a window open, a record left from an earlier
  // one is stopped without delay, so a short cooldown does not keep the player out of the current
  // one.
  if (!IsCompetitionRunning()) {
    StopCompetition(false);
  } else if (IsCompetitionOutdated()) {
    eng::log::Info("Competition stopped, because it's outdated");
    StopCompetition(true);
  }
}

void CompetitionService::ResetProgress() {
  // A record discarded while the player is still in its competition (a loss) is its result.
  if (IsCompetitionStarted() && StoredKeys::CompetitionProgress.Has()) ReportCompleted(GetCompetitionProgress());
  // The joined flag and the end time are left alone. With the record gone, a later StopCompetition
  // does not report the result again.
  StoredKeys::CompetitionCacheTime.Delete();
  StoredKeys::CompetitionCacheData.Delete();
  StoredKeys::CompetitionProgress.Delete();
}

void CompetitionService::UpdateCompetitionProgress(const CompetitionResponse& competitionProgress) {
  const std::string json = ToJson(competitionProgress);
  StoredKeys::CompetitionCacheTime.Set(std::to_string(UtcNow().ticks()));
  StoredKeys::CompetitionCacheData.Set(json);
  StoredKeys::CompetitionProgress.Set(json);
}

// Reading can also write: a row without a usable stored picture draws a random one, which is saved
// so that the row keeps it at the next read. Pictures belong to the row number, not to the player.
CompetitionResponse CompetitionService::GetCompetitionProgress() {
  const std::string text = StoredKeys::CompetitionProgress.Get();
  if (text.empty()) return {};
  std::string error;
  std::optional<CompetitionResponse> record = ParseCompetitionResponse(text, &error);
  if (!record) {
    eng::log::Warn("competitions: the stored record cannot be read ({}); it counts as none", error);
    return {};
  }
  bool added = false;
  eng::Random& random = eng::Engine::Get().random();
  for (size_t i = 0; i < record->Players.size(); ++i) {
    const int row = static_cast<int>(i);
    PlayerCompetitionData& p = record->Players[i];
    std::optional<int> v;
    if (StoredKeys::CompetitionProgressAvatar.Has(row)) {
      v = StoredKeys::CompetitionProgressAvatar.Get(row);
      if (*v < 0 || *v >= ProgressAvatarCount) v.reset();
    }
    if (!v) {
      v = random.Range(0, ProgressAvatarCount);
      StoredKeys::CompetitionProgressAvatar.Set(row, *v);
      added = true;
    }
    if (p.ProgressAvatar && (*p.ProgressAvatar < 0 || *p.ProgressAvatar >= ProgressAvatarCount)) {
      eng::log::Warn("competitions: player row {} has progress picture {}, not one of {}; row {}'s is shown", row,
                     *p.ProgressAvatar, ProgressAvatarCount, row);
      p.ProgressAvatar.reset();
    }
    // A valid picture in the record wins; the row's own fills in when there was none or it was
    // dropped above.
    if (!p.ProgressAvatar) p.ProgressAvatar = v;
  }
  if (added) StoredKeys::Save();
  return *record;
}

bool CompetitionService::PopupShown() { return StoredKeys::CompetitionPopupShown.Get() > 0; }
void CompetitionService::SetPopupShown(bool popupShown) { StoredKeys::CompetitionPopupShown.Set(popupShown ? 1 : 0); }
void CompetitionService::IncreaseWinCount() { StoredKeys::CompetitionWinCount.Set(GetWinCount() + 1); }
int CompetitionService::GetWinCount() { return StoredKeys::CompetitionWinCount.Get(); }

std::optional<int> CompetitionService::PictureIndex(const std::string& text, int count, const char* what) {
  std::optional<std::int64_t> n = ParseInt64(text);
  // Tested in 64 bits before narrowing, so a huge number cannot wrap into a valid index. With a
  // count of 4, " 3 " gives 3 and "4" gives none.
  if (n && *n >= 0 && *n < count) return static_cast<int>(*n);
  eng::log::Warn("competitions: {} \"{}\" is not one of the {} pictures; the default one is shown", what, text, count);
  return std::nullopt;
}

std::optional<std::vector<RewardItem>> CompetitionService::PrizeOfPlace(int place) {
  const GameConfiguration* config = Config();
  const int places = config ? static_cast<int>(config->competitionRewards.size()) : 0;
  // Without a configuration places is 0 and every place is refused here, so config is not null
  // below.
  if (place < 1 || place > places) {
    eng::log::Warn("competitions: place {} has no prize ({} places have one)", place, places);
    return std::nullopt;
  }
  return config->competitionRewards[static_cast<size_t>(place - 1)];
}

eng::Task<bool> CompetitionService::ClaimPrize() {
  if (!IsPlayerWinCompetition()) co_return false;
  // The entry and the prize are copied before mark runs, since mark discards the record. The prize
  // follows the Place in the record, not the position in Ordered.
  std::optional<PlayerCompetitionData> own = OwnPlayer();
  std::optional<std::vector<RewardItem>> prize = own ? PrizeOfPlace(own->Place) : std::nullopt;
  if (!prize) co_return false;
  // The competition ends with its prize: a process killed at any moment keeps both or neither.
  auto mark = [] {
    // Has to come first: it reports the result while the flag and the record are still there.
    // ResetProgress then finds the flag cleared and does not report a second time.
    StopCompetition(false);
    IncreaseWinCount();
    ResetProgress();
  };
  eng::log::Info("competitions: prize of place {} claimed", own->Place);
  // A place configured with an empty prize has nothing to show, so the popup is skipped and mark
  // runs here, grouped into one save; otherwise mark is handed to the popup.
  if (prize->empty()) {
    StoredKeys::SaveTogether together;
    mark();
    StoredKeys::Save();
    co_return true;
  }
  co_await ShowRewardPopup(screens::GrantScene(), ToRewardPopupItems(*prize), mark);
  co_return true;
}
