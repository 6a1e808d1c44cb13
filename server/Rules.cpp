/*
 * Reads the competition rules from the game's configuration text and refuses values the schedule
 * and the scoring could not work with. ReadRules starts from the rules passed in and overwrites a
 * field only when its key is present; it works on its own copy, so a throw leaves the caller's
 * rules as they were.
 */
#include "server/Rules.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace competition {

// Cuts the text at its colons and accepts two or three pieces of one or two digits each. "7:05"
// gives 7 * kHour + 5 * kMinute = 25500000; "12", "12:" and "24:00" give nullopt.
std::optional<Millis> ParseTimeOfDay(std::string_view text) {
  int parts[3] = {0, 0, 0};
  int count = 0;
  for (size_t pos = 0;;) {
    const size_t colon = text.find(':', pos);
    const std::string_view piece = text.substr(pos, colon == std::string_view::npos ? colon : colon - pos);
    // A fourth piece is refused here, before it could be written past the end of parts.
    if (count == 3 || piece.empty() || piece.size() > 2) return std::nullopt;
    if (!std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), parts[count]);
    if (ec != std::errc() || ptr != piece.data() + piece.size()) return std::nullopt;
    ++count;
    if (colon == std::string_view::npos) break;
    pos = colon + 1;
  }
  if (count < 2 || parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
  return parts[0] * kHour + parts[1] * kMinute + parts[2] * kSecond;
}

Rules ReadRules(const std::string& configurationJson, Rules rules) {
  using nlohmann::json;
  // With exceptions turned off, a syntax error comes back as a discarded value and is reported
  // below together with a document that is not an object.
  const json doc = json::parse(configurationJson, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) throw std::runtime_error("configuration: not a JSON object");
  if (auto it = doc.find("competitionDaysEnabling"); it != doc.end()) {
    // Entries after the seventh are ignored.
    if (!it->is_array() || it->size() < 7)
      throw std::runtime_error("configuration: competitionDaysEnabling needs 7 true/false values");
    for (size_t i = 0; i < 7; ++i) {
      if (!(*it)[i].is_boolean())
        throw std::runtime_error("configuration: competitionDaysEnabling needs 7 true/false values");
      rules.days[i] = (*it)[i].get<bool>();
    }
  }
  if (auto it = doc.find("competitionStartTime"); it != doc.end()) {
    std::optional<Millis> t = it->is_string() ? ParseTimeOfDay(it->get<std::string>()) : std::nullopt;
    if (!t) throw std::runtime_error("configuration: competitionStartTime is not a time of day (hh:mm[:ss])");
    rules.startTime = *t;
  }
  if (auto it = doc.find("competitionMaxProgress"); it != doc.end()) {
    // 3.0 is refused too, since it is stored as a floating-point number. The range is checked on
    // the wide type before the value is narrowed to int.
    if (!it->is_number_integer() || it->get<long long>() < 1 || it->get<long long>() > 1000)
      throw std::runtime_error("configuration: competitionMaxProgress must be a whole number from 1 to 1000");
    rules.goal = it->get<int>();
  }
  return rules;
}

}  // namespace competition
