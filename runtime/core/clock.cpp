// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/core/clock.h"

#include <langinfo.h>

#include <cstring>
#include <ctime>
#include <cwchar>
#include <iterator>
#include <string>

namespace Runtime {

// What the C library's locale says of times: the time format that %X stands for, whether it names
// a zone, and which conversion gives characters Qt reads as they are meant.
struct TimeFormat::Settings {
    std::string format;
    bool namesZone = false;
    bool narrowIsUtf8 = false;
};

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

TimeFormat::TimeFormat()
{
    Settings settings{nl_langinfo(T_FMT)};
    settings.namesZone =
        settings.format.find("%Z") != std::string::npos || settings.format.find("%z") != std::string::npos;
    settings.narrowIsUtf8 = std::strcmp(timeCodeset(), "UTF-8") == 0;
    settings_ = std::make_unique<const Settings>(std::move(settings));
}

TimeFormat::~TimeFormat() = default;

QString TimeFormat::text(const TimeOfDay &time) const
{
    std::tm parts{};
    parts.tm_hour = time.hour;
    parts.tm_min = time.minute;
    parts.tm_sec = time.second;
    // A time of day has no zone, so %Z and %z give nothing. Some locales' time format names one;
    // the space that would have set it apart goes with it.
    parts.tm_isdst = -1;
    QString text;
    if (settings_->narrowIsUtf8) {
        // The locale's time format itself, which is what %X stands for.
        char buffer[128];
        const std::size_t length = std::strftime(buffer, std::size(buffer), settings_->format.c_str(), &parts);
        text = QString::fromUtf8(buffer, qsizetype(length));
    } else {
        // The wide conversion takes the locale's words as characters, whatever the codeset of
        // LC_TIME; the narrow one would give bytes in that codeset, which need not be the one Qt
        // decodes.
        wchar_t buffer[64];
        const std::size_t length = std::wcsftime(buffer, std::size(buffer), L"%X", &parts);
        text = QString::fromWCharArray(buffer, qsizetype(length));
    }
    return settings_->namesZone ? text.trimmed() : text;
}

} // namespace Runtime
