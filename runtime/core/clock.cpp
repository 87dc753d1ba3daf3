// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/core/clock.h"

#include <langinfo.h>

#include <cstring>
#include <ctime>
#include <cwchar>
#include <iterator>

namespace Runtime {

namespace {

// The codeset of the locale's words for times, which is LC_TIME's, not LC_CTYPE's (a GNU C
// library item; elsewhere LC_CTYPE's stands for it).
const char *timeCodeset()
{
#ifdef __GLIBC__
    return nl_langinfo(_NL_TIME_CODESET);
#else
    return nl_langinfo(CODESET);
#endif
}

} // namespace

TimeOfDay systemTimeOfDay()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec};
}

TimeTextForm::TimeTextForm() : form_(nl_langinfo(T_FMT)), narrowIsUtf8_(std::strcmp(timeCodeset(), "UTF-8") == 0)
{
    namesZone_ = form_.find("%Z") != std::string::npos || form_.find("%z") != std::string::npos;
}

QString TimeTextForm::text(const TimeOfDay &time) const
{
    std::tm parts{};
    parts.tm_hour = time.hour;
    parts.tm_min = time.minute;
    parts.tm_sec = time.second;
    // A time of day has no zone, so %Z and %z give nothing. Some locales' time form names one;
    // the space that would have set it apart goes with it.
    parts.tm_isdst = -1;
    QString text;
    if (narrowIsUtf8_) {
        // The locale's time form itself, which is what %X stands for.
        char buffer[128];
        const std::size_t length = std::strftime(buffer, std::size(buffer), form_.c_str(), &parts);
        text = QString::fromUtf8(buffer, qsizetype(length));
    } else {
        // The wide form takes the locale's words as characters, whatever the codeset of LC_TIME;
        // the narrow one would give bytes in that codeset, which need not be the one Qt decodes.
        wchar_t buffer[64];
        const std::size_t length = std::wcsftime(buffer, std::size(buffer), L"%X", &parts);
        text = QString::fromWCharArray(buffer, qsizetype(length));
    }
    return namesZone_ ? text.trimmed() : text;
}

} // namespace Runtime
