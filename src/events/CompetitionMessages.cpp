/*
 * Converts competition records between JSON text and CompetitionResponse. ParseCompetitionResponse
 * picks fields by name through Member, so an absent field keeps its default and an unknown one is
 * ignored. IntOf, TextOf and PlayerOf throw on a value of the wrong kind; the parser catches that
 * and returns no record, so a caller never sees a half-read one. ToJson writes the same names
 * back.
 */
#include "events/CompetitionMessages.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

using nlohmann::json;

bool SameKey(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts matter: tolower is undefined for negative values, which plain char can hold for
  // non-ASCII bytes.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Calls `read(value)` for the member named `key` in any letter case (the last one wins).
template <class F>
void Member(const json& object, std::string_view key, F&& read) {
  // Objects of nlohmann::json are sorted by key, so the last match is the last in key order, not
  // in the text: of "Score" and "score", the lower-case one wins.
  const json* found = nullptr;
  for (auto it = object.begin(); it != object.end(); ++it)
    if (SameKey(it.key(), key)) found = &it.value();
  if (found) read(*found);
}

int IntOf(const json& v, std::string_view field) {
  if (v.is_number_integer() || v.is_number_unsigned()) {
    // Large unsigned values are compared as unsigned, since reading them as signed first could
    // wrap them into range. 3000000000 is refused.
    if (v.is_number_unsigned() ? v.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max())
                               : (v.get<long long>() < std::numeric_limits<int>::min() ||
                                  v.get<long long>() > std::numeric_limits<int>::max()))
      throw std::runtime_error(std::string(field) + ": out of range");
    return static_cast<int>(v.get<long long>());
  }
  if (v.is_number_float()) {
    const double d = v.get<double>();
    // A whole number written as a fraction passes: 5.0 gives 5, while 5.5 throws.
    if (std::trunc(d) != d || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
      throw std::runtime_error(std::string(field) + ": not a whole number");
    return static_cast<int>(d);
  }
  throw std::runtime_error(std::string(field) + ": not a number");
}

std::string TextOf(const json& v, std::string_view field) {
  if (v.is_null()) return "";
  if (!v.is_string()) throw std::runtime_error(std::string(field) + ": not a text");
  return v.get<std::string>();
}

PlayerCompetitionData PlayerOf(const json& j) {
  if (!j.is_object()) throw std::runtime_error("Players: an entry is not an object");
  PlayerCompetitionData p;
  Member(j, "Score", [&](const json& v) { p.Score = IntOf(v, "Score"); });
  Member(j, "Id", [&](const json& v) { p.Id = TextOf(v, "Id"); });
  Member(j, "Name", [&](const json& v) { p.Name = TextOf(v, "Name"); });
  Member(j, "Avatar", [&](const json& v) { p.Avatar = TextOf(v, "Avatar"); });
  Member(j, "Frame", [&](const json& v) { p.Frame = TextOf(v, "Frame"); });
  Member(j, "Place", [&](const json& v) { p.Place = IntOf(v, "Place"); });
  Member(j, "ProgressAvatar", [&](const json& v) {
    // Null is kept apart from 0 here; for Score or Place a null throws.
    if (v.is_null())
      p.ProgressAvatar.reset();
    else
      p.ProgressAvatar = IntOf(v, "ProgressAvatar");
  });
  return p;
}

}  // namespace

std::optional<CompetitionResponse> ParseCompetitionResponse(std::string_view text, std::string* error) {
  try {
    const json j = json::parse(text);
    if (!j.is_object()) throw std::runtime_error("not an object");
    CompetitionResponse r;
    Member(j, "PlayersCount", [&](const json& v) { r.PlayersCount = IntOf(v, "PlayersCount"); });
    Member(j, "Timestamp", [&](const json& v) {
      if (!v.is_number()) throw std::runtime_error("Timestamp: not a number");
      r.Timestamp = v.get<double>();
    });
    Member(j, "MaximumProgress", [&](const json& v) { r.MaximumProgress = IntOf(v, "MaximumProgress"); });
    Member(j, "Players", [&](const json& v) {
      if (v.is_null()) return;
      if (!v.is_array()) throw std::runtime_error("Players: not a list");
      // One bad entry throws and so rejects the whole record.
      for (const json& e : v) r.Players.push_back(PlayerOf(e));
    });
    return r;
  } catch (const std::exception& e) {
    // `error` is optional and written on failure only; success leaves its old text.
    if (error) *error = e.what();
    return std::nullopt;
  }
}

std::string ToJson(const CompetitionResponse& record) {
  nlohmann::ordered_json j;
  j["PlayersCount"] = record.PlayersCount;
  j["Timestamp"] = record.Timestamp;
  j["MaximumProgress"] = record.MaximumProgress;
  j["Players"] = nlohmann::ordered_json::array();
  for (const PlayerCompetitionData& p : record.Players) {
    nlohmann::ordered_json e;
    e["Score"] = p.Score;
    e["Id"] = p.Id;
    e["Name"] = p.Name;
    e["Avatar"] = p.Avatar;
    e["Frame"] = p.Frame;
    e["Place"] = p.Place;
    // An absent value is written as null, which PlayerOf reads back as absent.
    e["ProgressAvatar"] = p.ProgressAvatar ? nlohmann::ordered_json(*p.ProgressAvatar) : nlohmann::ordered_json(nullptr);
    j["Players"].push_back(std::move(e));
  }
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
