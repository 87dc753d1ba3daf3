// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/core/clock.h"

#include <langinfo.h>

#include <ctime>
#include <cwchar>
#include <iterator>
#include <string_view>

namespace Runtime {

namespace {

bool timeFormNamesZone()
{
    const std::string_view form = nl_langinfo(T_FMT);
    return form.find("%Z") != std::string_view::npos || form.find("%z") != std::string_view::npos;
}

} // namespace

TimeOfDay systemTimeOfDay()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec};
}

QString timeText(const TimeOfDay &time)
{
    std::tm parts{};
    parts.tm_hour = time.hour;
    parts.tm_min = time.minute;
    parts.tm_sec = time.second;
    // A time of day has no zone, so %Z and %z give nothing. Some locales' time form names one;
    // the space that would have set it apart goes with it.
    parts.tm_isdst = -1;
    // The wide form takes the locale's words as characters, whatever the codeset of LC_TIME; the
    // narrow one would give bytes in that codeset, which need not be the one Qt decodes.
    wchar_t buffer[64];
    const std::size_t length = std::wcsftime(buffer, std::size(buffer), L"%X", &parts);
    const QString text = QString::fromWCharArray(buffer, qsizetype(length));
    return timeFormNamesZone() ? text.trimmed() : text;
}

} // namespace Runtime
