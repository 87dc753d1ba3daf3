// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <functional>

namespace Runtime {

// A time of day: hours, minutes and seconds, no date.
struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    friend bool operator==(const TimeOfDay &, const TimeOfDay &) = default;
};

TimeOfDay systemTimeOfDay();

// Where the running program reads the time of day: the system's clock, or one a test puts in
// its place.
class Clock {
public:
    using Reader = std::function<TimeOfDay()>;

    // An empty reader gives the system's clock back.
    void setReader(Reader reader) { reader_ = std::move(reader); }
    TimeOfDay read() const { return reader_ ? reader_() : systemTimeOfDay(); }

private:
    Reader reader_;
};

// The standard text of a time of day in the user's locale: the time alone, no date, no zone.
QString timeText(const TimeOfDay &time);

} // namespace Runtime
