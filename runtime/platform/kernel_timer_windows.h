// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QEvent>
#include <QObject>

#include <atomic>
#include <functional>
#include <thread>

namespace Runtime {

// A periodic timer kept by Windows (a waitable timer) and waited for by a thread of its own,
// which hands each expiration to the event loop. It keeps its own schedule however long a handler
// runs, and the expirations that pile up while the thread is busy make one tick. Included by
// kernel_timer.h on Windows.
class KernelTimer : public QObject {
    Q_OBJECT

public:
    using Tick = std::function<void()>;

    // The event that hands an expiration to the event loop.
    static QEvent::Type expiredEvent();

    // A running timer that calls `tick` on each tick, or none where the system has no such timer.
    static KernelTimer *start(int intervalMilliseconds, Tick tick, QObject *parent);
    ~KernelTimer() override;

    void stop();

protected:
    bool event(QEvent *event) override;

private:
    KernelTimer(void *timer, void *stopped, bool raisedResolution, Tick tick, QObject *parent);
    void waitForExpirations();

    void *timer_;
    void *stopped_;
    bool raisedResolution_;
    Tick tick_;
    std::atomic<bool> tickPosted_ = false;
    std::thread waiter_;
};

} // namespace Runtime
