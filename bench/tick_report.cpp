// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "tick_report.h"

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// Initialised at compile time, so a tick counted before the dynamic initialisers run is kept.
std::atomic<long> ticks{0};

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void measure(double warmup, double duration)
{
    using Clock = std::chrono::steady_clock;
    std::this_thread::sleep_for(std::chrono::duration<double>(warmup));
    // The count is not reset after the warm-up; its value here is subtracted later.
    const long ticks0 = ticks.load();
    const double cpu0 = cpuSeconds();
    const Clock::time_point start = Clock::now();

    std::this_thread::sleep_for(std::chrono::duration<double>(duration));
    const long handled = ticks.load() - ticks0;
    const double cpu = cpuSeconds() - cpu0;
    // Sleeping can overrun, so the rate divides by the time that really passed.
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

    // 4900 ticks and 0.098 CPU seconds give 20.000 microseconds per tick; zero ticks give 0.0
    // instead of a division by zero.
    std::fprintf(stderr,
                 "ticks=%ld seconds=%.3f ticks_per_second=%.1f cpu_seconds=%.4f cpu_microseconds_per_tick=%.3f\n",
                 handled, seconds, double(handled) / seconds, cpu, handled ? cpu * 1e6 / double(handled) : 0.0);
    std::fflush(stderr);
    // Skips static destructors and exit handlers, which could clash with threads still running.
    _exit(0);
}

// Started while the program loads, before main.
const bool started = [] {
    const char *setting = std::getenv("TICK_REPORT");
    double warmup = 0, duration = 0;
    // "2,10" converts both numbers; "2" alone converts one, so no thread starts.
    if (!setting || std::sscanf(setting, "%lf,%lf", &warmup, &duration) != 2)
        return false;
    // Detached, because destroying a joinable thread object would terminate the process.
    std::thread(measure, warmup, duration).detach();
    return true;
}();

} // namespace

void countTick()
{
    ticks.fetch_add(1, std::memory_order_relaxed);
}
