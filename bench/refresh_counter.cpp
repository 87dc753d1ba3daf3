// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// Preloaded into the program (LD_PRELOAD), which it leaves unchanged: every clock refresh converts
// the time with one call of strftime (wcsftime where the locale's codeset is not UTF-8), so
// counting those calls counts the refreshes.
#include "tick_report.h"

#include <dlfcn.h>

#include <ctime>
#include <cwchar>

// The C library declares these with reserved names for their parameters, which no other code may
// use.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" std::size_t strftime(char *buffer, std::size_t size, const char *format, const std::tm *time)
{
    using Strftime = std::size_t (*)(char *, std::size_t, const char *, const std::tm *);
    static const auto next = reinterpret_cast<Strftime>(dlsym(RTLD_NEXT, "strftime"));
    countTick();
    return next(buffer, size, format, time);
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" std::size_t wcsftime(wchar_t *buffer, std::size_t size, const wchar_t *format, const std::tm *time)
{
    using Wcsftime = std::size_t (*)(wchar_t *, std::size_t, const wchar_t *, const std::tm *);
    static const auto next = reinterpret_cast<Wcsftime>(dlsym(RTLD_NEXT, "wcsftime"));
    countTick();
    return next(buffer, size, format, time);
}
