// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// The periodic timer on Linux: a timerfd, which the event loop watches as a descriptor that
// becomes readable when a period has ended.
#include "runtime/platform/kernel_timer.h"

#include <QEvent>
#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>

namespace Runtime {

namespace {

// CLOCK_MONOTONIC: setting the wall clock neither delays nor hurries the ticks.
int openPeriodicTimer(std::chrono::milliseconds period)
{
    const int descriptor = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (descriptor < 0)
        return -1;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(period);
    const auto nanoseconds = std::chrono::nanoseconds(period - seconds);
    const timespec interval{seconds.count(), nanoseconds.count()};
    const itimerspec schedule{interval, interval};
    if (timerfd_settime(descriptor, 0, &schedule, nullptr) != 0) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

// Reads the count of periods ended since the last read, which clears it. False if none had: the
// descriptor can be reported readable after the count was taken.
bool expiredSinceLastRead(int descriptor)
{
    std::uint64_t expirations = 0;
    return read(descriptor, &expirations, sizeof expirations) == sizeof expirations;
}

class TimerDescriptor final : public KernelTimer {
public:
    TimerDescriptor(int descriptor, Tick tick, QObject *parent)
        : KernelTimer(std::move(tick), parent),
          descriptor_(descriptor),
          readable_(new QSocketNotifier(qintptr(descriptor), QSocketNotifier::Read, this))
    {
        readable_->installEventFilter(this);
    }

    ~TimerDescriptor() override
    {
        // The event loop forgets the descriptor before it is closed.
        readable_->setEnabled(false);
        close(descriptor_);
    }

    void stop() override
    {
        readable_->setEnabled(false);
        const itimerspec stopped{};
        timerfd_settime(descriptor_, 0, &stopped, nullptr);
    }

protected:
    // The event loop says the descriptor can be read. The tick is delivered from here rather than
    // through the notifier's signal, which would take two signal emissions a tick to reach it.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != readable_ || event->type() != QEvent::SockAct)
            return KernelTimer::eventFilter(watched, event);
        if (expiredSinceLastRead(descriptor_))
            deliverTick();
        return true;
    }

private:
    int descriptor_;
    QSocketNotifier *readable_; // a child, so that it goes with the timer
};

} // namespace

KernelTimer *KernelTimer::start(std::chrono::milliseconds period, Tick tick, QObject *parent)
{
    const int descriptor = openPeriodicTimer(period);
    return descriptor < 0 ? nullptr : new TimerDescriptor(descriptor, std::move(tick), parent);
}

} // namespace Runtime
