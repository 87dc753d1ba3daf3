// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// The time of day and its text on Windows: the local time from the system, and the text that
// Windows itself gives a time in the user's own time format.
#include "runtime/core/clock.h"

#include <windows.h>

#include <vector>

namespace Runtime {

TimeOfDay systemTimeOfDay()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {now.wHour, now.wMinute, now.wSecond};
}

// Windows reads the user's time format at each conversion: nothing to keep.
TimeTextForm::TimeTextForm() {}

QString TimeTextForm::text(const TimeOfDay &time) const
{
    // The conversion reads the time fields alone; the date is there only to make a valid value.
    SYSTEMTIME parts{};
    parts.wYear = 2000;
    parts.wMonth = 1;
    parts.wDay = 1;
    parts.wHour = WORD(time.hour);
    parts.wMinute = WORD(time.minute);
    parts.wSecond = WORD(time.second);
    // Asked first for its length, as a locale's time format has no fixed size.
    const int size = GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &parts, nullptr, nullptr, 0);
    if (size <= 0)
        return {};
    std::vector<wchar_t> buffer(static_cast<std::size_t>(size));
    const int written = GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &parts, nullptr, buffer.data(), size);
    // The length counts the closing zero.
    return written > 0 ? QString::fromWCharArray(buffer.data(), written - 1) : QString();
}

} // namespace Runtime
