// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// The time of day and its text on Windows: the local time from the system, and the text that
// Windows itself gives a time in the user's own time format.
#include "runtime/core/clock.h"

#include <windows.h>

#include <string>
#include <vector>

namespace Runtime {

// The user's own time format, as the Region settings hold it ("H:mm:ss", or one the user wrote).
struct TimeFormat::Settings {
    std::wstring format;
};

namespace {

// Windows' calls that write text are asked first for its length, as a setting has no fixed size.
// The length counts the closing zero.
template <typename Call>
std::wstring textOf(Call call)
{
    const int size = call(nullptr, 0);
    if (size <= 0)
        return {};
    std::vector<wchar_t> buffer(static_cast<std::size_t>(size));
    const int written = call(buffer.data(), size);
    return written > 0 ? std::wstring(buffer.data(), static_cast<std::size_t>(written - 1)) : std::wstring();
}

} // namespace

TimeOfDay systemTimeOfDay()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {now.wHour, now.wMinute, now.wSecond};
}

TimeFormat::TimeFormat()
    : settings_(std::make_unique<const Settings>(Settings{textOf([](wchar_t *buffer, int size) {
          return GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_STIMEFORMAT, buffer, size);
      })}))
{
}

TimeFormat::~TimeFormat() = default;

QString TimeFormat::text(const TimeOfDay &time) const
{
    // The conversion reads the time fields alone; the date is there only to make a valid value.
    SYSTEMTIME parts{};
    parts.wYear = 2000;
    parts.wMonth = 1;
    parts.wDay = 1;
    parts.wHour = WORD(time.hour);
    parts.wMinute = WORD(time.minute);
    parts.wSecond = WORD(time.second);
    // Where no format could be read, Windows' own for the user's locale.
    const wchar_t *format = settings_->format.empty() ? nullptr : settings_->format.c_str();
    return QString::fromStdWString(textOf([&](wchar_t *buffer, int size) {
        return GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &parts, format, buffer, size);
    }));
}

} // namespace Runtime
