#pragma once
// Competitions: races to a number of first-time level wins against other players on the game's
// competition server. This is the game's side of them, with no memory of its own: every question
// reads the configuration and the stored settings afresh, every change is written at once.
//
// The schedule runs on the UTC clock: each run of enabled weekdays forms one window, opening at the
// start time on its first day and closing at the start time on the first disabled day after it. A
// weekday list shorter than seven or a start time that does not read as hh:mm[:ss] keeps every
// window shut (logged once).
//
// The three requests never fail towards their caller: any failure (no server set, not signed in,
// no connection, a time-out, an answer of 400 or more, a redirect, an answer that is no record, a
// cancellation) gives no record, and the caller shows the no-internet behaviour or goes on with the
// stored record.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/model/ConfigRecords.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/net/Http.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "events/CompetitionMessages.h"

namespace eng::net {
class HttpClient;
}

// Where the competition server is and how it is reached; one per engine. The server's address and
// the certificate to trust are the game's settings (its command line).
class CompetitionConnection final : public eng::EngineSystem {
 public:
  struct Settings {
    std::string serverUrl;            // "https://host:port", without a trailing slash; empty: no server
    std::string trustedCertificates;  // a PEM file; empty: the system's authorities
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{20'000};
  };

  CompetitionConnection();
  ~CompetitionConnection() override;

  static CompetitionConnection& Get() { return eng::Engine::Get().System<CompetitionConnection>(); }

  void Configure(Settings settings);
  const Settings& settings() const { return settings_; }
  // The client, made with the settings on first use.
  eng::net::HttpClient& Http();

  void Shutdown() override;

 private:
  friend class CompetitionService;
  struct StartInFlight;

  Settings settings_;
  std::unique_ptr<eng::net::HttpClient> http_;
  std::shared_ptr<StartInFlight> start_;
};

class CompetitionService {
 public:
  CompetitionService() = delete;

  static constexpr const char* StartCompetitionPath = "/start_competition";
  static constexpr const char* UpdateCompetitionProgressPath = "/update_competition_progress";
  static constexpr const char* GetCompetitionProgressPath = "/get_competition_progress";
  static constexpr int CacheLiveTimeSeconds = 60;
  // A cache time further ahead than this (the clock was set back) no longer counts as fresh.
  static constexpr int CacheFutureToleranceSeconds = 5;
  // The number of progress pictures, and of the rows whose pictures a stop forgets.
  static constexpr int ProgressAvatarCount = 4;
  static constexpr int ProgressAvatarRowsKeptPerStop = 5;

  static std::string ServerUrl() { return CompetitionConnection::Get().settings().serverUrl; }

  // ---- schedule (UTC)
  static int GetMaxProgress();
  static bool IsCompetitionRunning();
  // When the window running now closes.
  static eng::DateTime GetCompetitionEndDate();
  static bool IsEnoughTimeToStartAgain();
  // The player's level is high enough and the cooldown after the last competition is over.
  static bool IsCompetitionAvailable();
  static eng::DateTime GetCooldownEndDate();
  // Enough levels remain to reach the goal with first-time wins.
  static bool CanStartCompetition();
  // The joined competition has outlived its window.
  static bool IsCompetitionOutdated();

  // ---- state
  static bool IsCompetitionStarted();
  static void SetCompetitionStarted();
  static bool IsSomeoneCompletedCompetition();
  static bool IsCompetitionCompleted();
  static bool IsPlayerWinCompetition();
  static bool IsPlayerLooseCompetition();
  // The own player's entry in the stored record, if there.
  static std::optional<PlayerCompetitionData> OwnPlayer();
  // Score descending, then place ascending, ties in the record's order.
  static std::vector<PlayerCompetitionData> Ordered(const CompetitionResponse& record);
  // The first three at or above the goal.
  static std::vector<PlayerCompetitionData> GetWinners(const CompetitionResponse& record);
  // Ends the competition; the end time starts the cooldown (a day earlier without delay). The
  // result is reported once per competition, from the record before anything discards it.
  static void StopCompetition(bool withoutDelay);
  // While joined: a competition whose window has closed is stopped, an outdated one without delay.
  static void StopIfOver();
  static void ResetProgress();
  static void UpdateCompetitionProgress(const CompetitionResponse& competitionProgress);
  // The stored record with its progress pictures filled in; an empty record when none (or an
  // unreadable one) is stored.
  static CompetitionResponse GetCompetitionProgress();
  static bool PopupShown();
  static void SetPopupShown(bool popupShown);
  static void IncreaseWinCount();
  static int GetWinCount();
  // The prize of a place (1 for the first); none outside the configured places (logged).
  static std::optional<std::vector<RewardItem>> PrizeOfPlace(int place);
  // The prize of the own place through the reward popup, written together with the stop, the win
  // count and the reset of the record; false when the player did not win or the place has no prize.
  static eng::Task<bool> ClaimPrize();
  // A picture index sent as decimal text, when it names one of `count` pictures (else logged).
  static std::optional<int> PictureIndex(const std::string& text, int count, const char* what);

  // ---- requests
  static eng::Task<std::optional<CompetitionResponse>> StartCompetition(std::string token, std::string avatar,
                                                                        std::string frame, std::string name,
                                                                        eng::CancellationToken cancellationToken = {});
  static eng::Task<std::optional<CompetitionResponse>> UpdateCompetitionProgress(
      std::string token, eng::CancellationToken cancellationToken = {});
  static eng::Task<std::optional<CompetitionResponse>> GetCompetitionProgress(
      std::string token, eng::CancellationToken cancellationToken = {});
  // Joins with the signed-in account: the start request, then the record stored and the player
  // marked as joined. False when no record came back.
  static eng::Task<bool> JoinCompetition(std::string avatar, std::string frame, std::string name,
                                         eng::CancellationToken cancellationToken = {});
  // Fetches the standings with the signed-in account and stores them; false when none came back.
  static eng::Task<bool> RefreshCompetitionProgress(eng::CancellationToken cancellationToken = {});
  // The access token and player id of the signed-in account (empty when nobody is).
  static std::string AccessToken();
  static std::string PlayerId();

 private:
  static eng::Task<std::optional<CompetitionResponse>> SendStart(std::string token, std::string avatar,
                                                                 std::string frame, std::string name,
                                                                 eng::CancellationToken cancellationToken);
  static eng::Task<eng::net::HttpResponse> Send(eng::net::HttpMethod method, std::string path, std::string token,
                                                std::string body, eng::CancellationToken cancellationToken);
  static void ReportCompleted(const CompetitionResponse& record);
};
