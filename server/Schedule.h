#pragma once
// The weekly competition windows, on the UTC clock, by the same rule the game applies: each run of
// enabled weekdays opens at the start time on its first day and closes at the start time on the
// first disabled day after it. With every day enabled the game never sees a window close, so the
// server cuts the week into seven-day windows that open on Sundays.

#include <optional>

#include "server/Rules.h"

namespace competition {

struct Window {
  Millis start = 0;  // inclusive
  Millis end = 0;    // exclusive
};

// Weekday of a time, Sunday 0 to Saturday 6.
int Weekday(Millis t);

// The window running at `now`, if any.
std::optional<Window> WindowAt(const Rules& rules, Millis now);

}  // namespace competition
