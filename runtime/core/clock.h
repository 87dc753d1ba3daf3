// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <functional>
#include <string>

namespace Runtime {

// A time of day: hours, minutes and seconds, no date.
struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    friend bool operator==(const TimeOfDay &, const TimeOfDay &) = default;
};

TimeOfDay systemTimeOfDay();

// The standard text of a time of day in the user's locale: the time alone, no date, no zone.
// What depends on the locale alone is read once, when the form is made, so that each text is one
// conversion: the locale's time form, whether it names a zone, and which conversion gives
// characters Qt reads as they are meant.
class TimeTextForm {
public:
    TimeTextForm();

    QString text(const TimeOfDay &time) const;

private:
    std::string form_;
    bool namesZone_ = false;
    bool narrowIsUtf8_ = false;
};

// The same text read with the locale as it is at the call.
inline QString timeText(const TimeOfDay &time)
{
    return TimeTextForm().text(time);
}

// Where the running program reads the time of day, the system's clock or one a test puts in its
// place, and the form it writes it in, read from the locale when the program starts.
class Clock {
public:
    using Reader = std::function<TimeOfDay()>;

    // An empty reader gives the system's clock back.
    void setReader(Reader reader) { reader_ = std::move(reader); }
    TimeOfDay read() const { return reader_ ? reader_() : systemTimeOfDay(); }
    QString text(const TimeOfDay &time) const { return textForm_.text(time); }

private:
    Reader reader_;
    TimeTextForm textForm_;
};

} // namespace Runtime
