// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <utility>

namespace Runtime {

// A periodic timer kept by the system and read on the event loop: the kernel's timerfd on Linux
// (kernel_timer.cpp), a waitable timer on Windows (kernel_timer_windows.cpp). It keeps its own
// schedule however long a handler runs, and the periods that pass while the thread is busy make
// one tick once it is free again: there are never more ticks than periods.
class KernelTimer : public QObject {
    Q_OBJECT

public:
    using Tick = std::function<void()>;

    // A running timer that calls `tick` once a period of a millisecond or more, or none where the
    // system refuses one.
    static KernelTimer *start(std::chrono::milliseconds period, Tick tick, QObject *parent);

    // No tick comes after this.
    virtual void stop() = 0;

    // The ticks delivered so far.
    int ticks() const { return ticks_; }

protected:
    KernelTimer(Tick tick, QObject *parent) : QObject(parent), tick_(std::move(tick)) {}

    // One tick, for however many periods have ended since the last: the clock is read afresh on
    // each tick, so a merged tick shows the same as the ticks it stands for.
    void deliverTick()
    {
        ++ticks_;
        tick_();
    }

private:
    Tick tick_;
    int ticks_ = 0;
};

} // namespace Runtime
