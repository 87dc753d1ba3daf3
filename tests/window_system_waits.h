// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

// Waiting for the window system and the event loop: always for a condition, never for a fixed
// time, so that the tests hold on a loaded machine with two cores.

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <memory>

namespace Wait {

// How long a test waits for the window system (a window shown, the focus back, a box closed)
// before it fails. A passing test waits only as long as its condition takes.
inline constexpr int windowSystemMs = 30000;

// Whether the event loop has handled everything posted before the call and then run a 1 ms timer
// `timerRuns` times: whatever the program had queued has happened by then, and a timer of the
// program's that is still running would have fired too. For tests that check that something does
// not happen.
[[nodiscard]] inline bool eventLoopCaughtUp(int timerRuns)
{
    struct Progress {
        QTimer timer;
        int runs = -1; // -1 until the posted call has run
    };
    // Shared with the posted call, which may still run after a failed wait has returned.
    const auto progress = std::make_shared<Progress>();
    progress->timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&progress->timer, &QTimer::timeout, [raw = progress.get()] { ++raw->runs; });
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [progress] {
            progress->runs = 0;
            progress->timer.start(1);
        },
        Qt::QueuedConnection);
    return QTest::qWaitFor([&progress, timerRuns] { return progress->runs >= timerRuns; }, windowSystemMs);
}

} // namespace Wait
