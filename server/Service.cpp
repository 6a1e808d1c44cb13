/*
 * Carries out the three player calls on top of the store. Each takes the mutex, opens a
 * transaction, looks the player up by the hash of the token and answers with standings computed
 * for that moment. Only a Commit keeps what was written; any other way out rolls it back. The
 * transaction is declared after the lock, so it ends before the next call can use the store or the
 * random generator.
 */
#include "server/Service.h"

#include <openssl/evp.h>

#include <algorithm>

#include "server/Schedule.h"

namespace competition {

std::string Sha256Hex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 15];
  }
  return out;
}

std::string Service::PlayerIdFor(std::string_view token) {
  const size_t dot = token.find('.');
  if (dot != std::string_view::npos && dot >= 1 && dot <= 64) {
    const std::string_view id = token.substr(0, dot);
    const bool plain = std::all_of(id.begin(), id.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
    if (plain) return std::string(id);
  }
  // The id is "p" and 31 hex digits, 32 characters in all. The text put in front of the token
  // makes this a different hash from the one stored to recognise the token, so the id does not
  // show part of it.
  return "p" + Sha256Hex(std::string("player id:") + std::string(token)).substr(0, 31);
}

Service::Service(Store& store, Rules rules, unsigned long long seed)
    : store_(store), rules_(rules), random_(seed) {}

std::optional<Store::Player> Service::Find(std::string_view token) {
  return store_.FindPlayerByTokenHash(Sha256Hex(token));
}

// Computes the standings without writing anything: a player's score comes from its row, an
// opponent's from its seed and the time. The goal is the one stored with the competition, so a
// changed configuration does not alter competitions already made.
Standings Service::StandingsOf(const Store::Competition& c, Millis at) {
  // The end is exclusive, so its last millisecond is the latest moment that counts; an opponent
  // finishing exactly at windowEnd never gets its last step.
  at = std::min(at, c.windowEnd - 1);  // nothing moves once the window has closed
  std::vector<Entrant> entrants;
  for (Store::EntrantRow& r : store_.Entrants(c.id)) {
    Entrant e;
    e.id = std::move(r.id);
    e.avatar = std::move(r.profile.avatar);
    e.frame = std::move(r.profile.frame);
    e.name = std::move(r.profile.name);
    e.progressAvatar = r.progressAvatar;
    e.seat = r.seat;
    if (r.simulated) {
      Opponent o;
      // For an opponent the row's reachedAt holds its start, and these three fields are all that
      // OpponentProgressAt reads.
      o.start = r.reachedAt;
      o.finish = r.finish;
      o.seed = r.seed;
      const Progress p = OpponentProgressAt(o, c.goal, at);
      e.score = p.score;
      e.reachedAt = p.reachedAt;
    } else {
      e.score = r.score;
      e.reachedAt = r.reachedAt;
    }
    entrants.push_back(std::move(e));
  }
  return Rank(std::move(entrants), c.windowStart, c.goal);
}

Reply Service::Start(std::string_view token, const Profile& profile, Millis now) {
  std::lock_guard<std::mutex> lock(mutex_);
  Store::Transaction tx(store_);
  std::optional<Store::Player> player = Find(token);
  if (!player) {
    std::string id = PlayerIdFor(token);
    // The token is unknown here, so an existing player with this id was registered with another
    // token.
    if (store_.PlayerExists(id)) return {Outcome::Unauthorized, {}};
    store_.AddPlayer(id, Sha256Hex(token), now);
    player = Store::Player{std::move(id), std::nullopt};
  }
  store_.SetProfile(player->id, profile);

  const std::optional<Window> window = WindowAt(rules_, now);
  if (!window) {
    // Commits although nobody joins, so the registration and the new profile are kept.
    tx.Commit();
    return {Outcome::NoWindow, {}};
  }
  if (player->competition) {
    if (std::optional<Store::Competition> c = store_.FindCompetition(*player->competition);
        c && c->windowStart == window->start) {
      Standings s = StandingsOf(*c, now);
      const int finished = static_cast<int>(
          std::count_if(s.players.begin(), s.players.end(), [&](auto& p) { return p.score >= c->goal; }));
      const auto own = std::find_if(s.players.begin(), s.players.end(), [&](auto& p) { return p.id == player->id; });
      // The player's own score is below the goal, so finished counts only others. With goal 3 and
      // scores 3, 3, 1 (own), 0, 0 the player stays; once a third entrant has 3, the start goes on
      // to make a new competition.
      if (own != s.players.end() && own->score < c->goal && finished < 3) {
        tx.Commit();
        return {Outcome::Ok, std::move(s)};
      }
    }
  }

  // The id 0 is a placeholder until AddCompetition returns the real one, which the entrants refer
  // to.
  Store::Competition c{0, window->start, window->end, now, rules_.goal};
  c.id = store_.AddCompetition(c);
  store_.AddPlayerEntrant(c.id, 0, player->id, static_cast<int>(random_() % kProgressAvatarCount), now);
  const std::vector<Opponent> field = MakeOpponents(random_(), rules_.fieldSize - 1, now, window->end);
  for (size_t i = 0; i < field.size(); ++i) store_.AddOpponent(c.id, static_cast<int>(i) + 1, field[i]);
  store_.SetPlayerCompetition(player->id, c.id);
  Standings s = StandingsOf(c, now);
  tx.Commit();
  return {Outcome::Ok, std::move(s)};
}

Reply Service::Update(std::string_view token, Millis now) {
  std::lock_guard<std::mutex> lock(mutex_);
  Store::Transaction tx(store_);
  const std::optional<Store::Player> player = Find(token);
  if (!player) return {Outcome::Unauthorized, {}};
  std::optional<Store::Competition> c;
  if (player->competition) c = store_.FindCompetition(*player->competition);
  if (!c) return {Outcome::NotJoined, {}};
  // Outside the window no step is added, but the answer is still Ok with the final standings.
  if (now >= c->windowStart && now < c->windowEnd) store_.AddStep(c->id, player->id, c->goal, now);
  Standings s = StandingsOf(*c, now);
  tx.Commit();
  return {Outcome::Ok, std::move(s)};
}

Reply Service::Get(std::string_view token, Millis now) {
  std::lock_guard<std::mutex> lock(mutex_);
  // A read needs no Commit: the rollback at the end has nothing to undo.
  Store::Transaction tx(store_, Store::Transaction::Kind::Read);
  const std::optional<Store::Player> player = Find(token);
  if (!player) return {Outcome::Unauthorized, {}};
  std::optional<Store::Competition> c;
  if (player->competition) c = store_.FindCompetition(*player->competition);
  if (!c) return {Outcome::NotJoined, {}};
  return {Outcome::Ok, StandingsOf(*c, now)};
}

}  // namespace competition
