// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QSocketNotifier>

#include <functional>

// Windows has a timer of its own kind, with the same interface.
#ifdef Q_OS_WIN
#include "runtime/platform/kernel_timer_windows.h"
#else

namespace Runtime {

// A periodic timer kept by the kernel and read on the event loop. It keeps its own schedule
// however long a handler runs, and the expirations that pile up while the thread is busy are
// read at once, as one tick.
class KernelTimer : public QSocketNotifier {
public:
    using Tick = std::function<void()>;

    // A running timer that calls `tick` on each tick, or none where the system has no such timer.
    static KernelTimer *start(int intervalMilliseconds, Tick tick, QObject *parent);
    ~KernelTimer() override;

    void stop();

protected:
    // The event loop says the timer can be read. The tick is called from here rather than
    // through the notifier's signal, which would take two signal emissions a tick to reach it.
    bool event(QEvent *event) override;

private:
    KernelTimer(int descriptor, Tick tick, QObject *parent);

    int descriptor_;
    Tick tick_;
};

} // namespace Runtime

#endif
