// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace Runtime {

// A time of day: hours, minutes and seconds, no date.
struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    friend bool operator==(const TimeOfDay &, const TimeOfDay &) = default;
};

TimeOfDay systemTimeOfDay();

// The user's time format, which gives the standard text of a time of day: the time alone, no
// date, no zone. It is read from the user's settings once, when it is made, so that each text is
// one conversion; what each system reads sits beside that system's conversion.
class TimeFormat {
public:
    TimeFormat();
    ~TimeFormat();
    TimeFormat(const TimeFormat &) = delete;
    TimeFormat &operator=(const TimeFormat &) = delete;

    QString text(const TimeOfDay &time) const;

private:
    struct Settings;
    std::unique_ptr<const Settings> settings_;
};

// The text of a time of day in the user's time format as the settings are at the call: read
// anew each time, so it asks for a reading and a conversion.
inline QString localeTimeText(const TimeOfDay &time)
{
    return TimeFormat().text(time);
}

// Where the running program reads the time of day, the system's clock or one a test puts in its
// place, and the time format it writes it in, read when the program starts.
class Clock {
public:
    using Reader = std::function<TimeOfDay()>;

    // An empty reader gives the system's clock back.
    void setReader(Reader reader) { reader_ = std::move(reader); }
    TimeOfDay read() const { return reader_ ? reader_() : systemTimeOfDay(); }
    QString text(const TimeOfDay &time) const { return format_.text(time); }

private:
    Reader reader_;
    TimeFormat format_;
};

} // namespace Runtime
