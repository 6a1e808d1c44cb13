/*
 * Finds the window around a moment by walking whole days over the weekly flags. The walks end only
 * because a week with every day enabled is answered before them.
 */
#include "server/Schedule.h"

namespace competition {
namespace {

Millis FloorDay(Millis t) {
  // Division rounds toward zero, so -1 ms would land on day 0 without the correction.
  Millis days = t / kDay;
  if (t % kDay < 0) --days;
  return days * kDay;
}

}  // namespace

int Weekday(Millis t) {
  const Millis days = FloorDay(t) / kDay;
  return static_cast<int>(((days + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
}

std::optional<Window> WindowAt(const Rules& rules, Millis now) {
  auto enabled = [&](Millis day) { return rules.days[static_cast<size_t>(Weekday(day))]; };
  const Millis s = rules.startTime;

  bool all = true;
  for (bool d : rules.days) all = all && d;
  if (all) {
    const Millis day = FloorDay(now - s);
    const Millis start = day - Weekday(day) * kDay + s;
    return Window{start, start + 7 * kDay};
  }

  const Millis today = FloorDay(now);
  Millis first;  // the day whose start time opened the window running now
  // With the default rules, Wednesday 10:00 counts as Tuesday, giving Tuesday 12:00 to Thursday
  // 12:00.
  if (now >= today + s && enabled(today)) first = today;
  else if (now < today + s && enabled(today - kDay)) first = today - kDay;
  else return std::nullopt;
  while (enabled(first - kDay)) first -= kDay;
  Millis close = first;
  while (enabled(close)) close += kDay;
  return Window{first + s, close + s};
}

}  // namespace competition
