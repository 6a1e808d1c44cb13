#include "events/CountdownText.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/services/SystemLanguage.h"
#include "events/SeasonPassManager.h"

namespace events {

namespace {

// Russian counts take one of three forms; the table keeps the forms of the days a season or a
// competition can last.
const char* RussianDays(std::int64_t d) {
  if ((d >= 2 && d <= 4) || (d >= 22 && d <= 24)) return "{} дня";
  if (d == 1 || d == 21) return "{} день";
  return "{} дней";
}

std::string DayText(std::int64_t d) {
  const bool one = d == 1;
  switch (eng::SystemLanguage()) {
    case eng::Language::French: return fmt::format(fmt::runtime(one ? "{} jour" : "{} jours"), d);
    case eng::Language::German: return fmt::format(fmt::runtime(one ? "{} tag" : "{} tage"), d);
    case eng::Language::Spanish: return fmt::format(fmt::runtime(one ? "{} día" : "{} días"), d);
    case eng::Language::Russian: return fmt::format(fmt::runtime(RussianDays(d)), d);
    case eng::Language::English: break;
  }
  return fmt::format(fmt::runtime(one ? "{} day" : "{} days"), d);
}

}  // namespace

std::string CountdownText(eng::TimeSpan left) {
  if (eng::TotalDays(left) > 1) return DayText(static_cast<std::int64_t>(std::floor(eng::TotalDays(left))));
  // Whole hours and the minutes beyond them, each cut towards zero as a span's parts are.
  const std::int64_t minutes = std::chrono::duration_cast<std::chrono::minutes>(left).count();
  return fmt::format("{}:{:02}", minutes / 60, std::abs(minutes % 60));
}

std::string SeasonTimeLeftText() {
  SeasonPassManager* pass = SeasonPassManager::Instance.get();
  if (!pass || !pass->EndDate()) return "";
  const eng::TimeSpan left = *pass->EndDate() - eng::Engine::Get().clock().LocalNow();
  if (left < eng::TimeSpan::zero()) return "";
  return CountdownText(left);
}

}  // namespace events
