// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// Preloaded into the program (LD_PRELOAD), which it leaves unchanged: every clock refresh converts
// the time with one call of wcsftime, so counting those calls counts the refreshes.
#include "tick_report.h"

#include <dlfcn.h>

#include <ctime>
#include <cwchar>

// The C library declares it with reserved names for its parameters, which no other code may use.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" std::size_t wcsftime(wchar_t *buffer, std::size_t size, const wchar_t *format, const std::tm *time)
{
    using Wcsftime = std::size_t (*)(wchar_t *, std::size_t, const wchar_t *, const std::tm *);
    static const auto next = reinterpret_cast<Wcsftime>(dlsym(RTLD_NEXT, "wcsftime"));
    countTick();
    return next(buffer, size, format, time);
}
