// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// Under Wine (or on Windows): how many ticks a second each 1 ms timer delivers, in turn, for a
// few rounds: the running program's clock refreshes, counted where each refresh reads the time;
// the program's timer alone (a high-resolution waitable timer); and the toolkit's precise timer,
// which the bare-Qt window uses, with and without timeBeginPeriod(1).
//     windows_clock_rates [ROUNDS [SECONDS]]
#include "runtime/app/application.h"
#include "runtime/platform/kernel_timer.h"
#include "runtime/program/program.h"
#include "startup/this_program_description.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int WarmUpMilliseconds = 1000;

// Runs the event loop while `start` has made something that counts into `count`, and gives its
// ticks per second over the measured time.
double ticksPerSecond(int seconds, const std::function<void()> &start, const std::function<void()> &stop, int &count)
{
    start();
    QDeadlineTimer warmUp(WarmUpMilliseconds);
    while (!warmUp.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    count = 0;
    QElapsedTimer measured;
    measured.start();
    while (measured.elapsed() < seconds * 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const double rate = count * 1000.0 / double(measured.elapsed());
    stop();
    return rate;
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 5;
    const Runtime::Application application(Startup::thisProgramDescription);
    std::map<std::string, std::vector<double>> rates;
    int count = 0;
    for (int round = 0; round < rounds; ++round) {
        std::unique_ptr<Runtime::Program> program;
        rates["program, clock refreshes"].push_back(ticksPerSecond(
            seconds,
            [&] {
                program = std::make_unique<Runtime::Program>(Startup::thisProgramDescription);
                program->clock().setReader([&count] {
                    ++count;
                    return Runtime::systemTimeOfDay();
                });
                program->start();
            },
            [&] { program.reset(); }, count));

        Runtime::KernelTimer *waitable = nullptr;
        rates["high-resolution waitable timer"].push_back(ticksPerSecond(
            seconds,
            [&] {
                waitable = Runtime::KernelTimer::start(
                    std::chrono::milliseconds(1), [&count] { ++count; }, nullptr);
            },
            [&] { delete waitable; }, count));

        for (const bool period : {false, true}) {
            QTimer timer;
            timer.setTimerType(Qt::PreciseTimer);
            timer.setInterval(1);
            QObject::connect(&timer, &QTimer::timeout, [&count] { ++count; });
            rates[period ? "toolkit precise timer, timeBeginPeriod(1)" : "toolkit precise timer"].push_back(
                ticksPerSecond(
                    seconds,
                    [&] {
                        if (period)
                            timeBeginPeriod(1);
                        timer.start();
                    },
                    [&] {
                        timer.stop();
                        if (period)
                            timeEndPeriod(1);
                    },
                    count));
        }
    }
    for (const auto &[kind, measured] : rates) {
        std::string line = kind + ":";
        for (const double rate : measured)
            line += " " + std::to_string(int(rate + 0.5));
        std::printf("%s ticks/s\n", line.c_str());
    }
    std::fflush(stdout);
    return 0;
}
