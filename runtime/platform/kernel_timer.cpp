// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/platform/kernel_timer.h"

#include <QEvent>

#if __has_include(<sys/timerfd.h>)
#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>
#endif

namespace Runtime {

namespace {

#if __has_include(<sys/timerfd.h>)

// CLOCK_MONOTONIC: setting the wall clock neither delays nor hurries the ticks.
int openPeriodicTimer(int intervalMilliseconds)
{
    const int descriptor = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (descriptor < 0)
        return -1;
    const timespec period{intervalMilliseconds / 1000, (intervalMilliseconds % 1000) * 1'000'000L};
    const itimerspec schedule{period, period};
    if (timerfd_settime(descriptor, 0, &schedule, nullptr) != 0) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

bool readExpirationCount(int descriptor)
{
    std::uint64_t expirations = 0;
    return read(descriptor, &expirations, sizeof expirations) == sizeof expirations;
}

void disarm(int descriptor)
{
    const itimerspec stopped{};
    timerfd_settime(descriptor, 0, &stopped, nullptr);
}

void closeTimer(int descriptor)
{
    close(descriptor);
}

#else

int openPeriodicTimer(int)
{
    return -1;
}
bool readExpirationCount(int)
{
    return false;
}
void disarm(int) {}
void closeTimer(int) {}

#endif

} // namespace

KernelTimer *KernelTimer::start(int intervalMilliseconds, Tick tick, QObject *parent)
{
    if (intervalMilliseconds <= 0)
        return nullptr;
    const int descriptor = openPeriodicTimer(intervalMilliseconds);
    return descriptor < 0 ? nullptr : new KernelTimer(descriptor, std::move(tick), parent);
}

KernelTimer::KernelTimer(int descriptor, Tick tick, QObject *parent)
    : QSocketNotifier(qintptr(descriptor), QSocketNotifier::Read, parent),
      descriptor_(descriptor),
      tick_(std::move(tick))
{
}

KernelTimer::~KernelTimer()
{
    // The event loop forgets the descriptor before it is closed.
    setEnabled(false);
    closeTimer(descriptor_);
}

void KernelTimer::stop()
{
    setEnabled(false);
    disarm(descriptor_);
}

bool KernelTimer::event(QEvent *event)
{
    if (event->type() != QEvent::SockAct)
        return QSocketNotifier::event(event);
    // However many periods have passed since the last read, they make one tick: the clock is read
    // afresh on each tick, so a merged tick shows the same as the ticks it stands for.
    if (readExpirationCount(descriptor_))
        tick_();
    return true;
}

} // namespace Runtime
