// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace Runtime {

// A date-time value with no date part: a time of day.
struct DateTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
    friend bool operator==(const DateTime &, const DateTime &) = default;
};

// Where Time reads the local time of day; tests put a clock of their own in its place.
using ClockReader = DateTime (*)();
DateTime systemTimeOfDay();
void setClockReader(ClockReader reader);

// The local time of day, read afresh on every call.
DateTime Time();

// The standard text of a time of day in the user's locale: the time alone, no date, no zone.
QString timeText(const DateTime &time);

} // namespace Runtime
