#pragma once
// The one way the live events write how long something still runs: a day count in the device's
// language while more than a day is left, "{h}:{mm}" below that. The language is the system's,
// read at each call, not the localised texts' choice.

#include <string>

#include "engine/core/DateTime.h"

namespace events {

// "3 days", "2 дня", "23:05", "0:47"; exactly one day is "24:00". A span below zero is the
// caller's to handle: it gives "0:00" here only because whole hours and minutes round towards zero.
std::string CountdownText(eng::TimeSpan left);

// The time left in the season pass's season on the local clock; empty once the season has ended or
// when no season exists.
std::string SeasonTimeLeftText();

}  // namespace events
