// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// The periodic timer on Windows: a high-resolution waitable timer, which Windows keeps to its
// schedule, waited for by a thread of its own that hands each expiration to the event loop.
#include "runtime/platform/kernel_timer.h"

#include <QCoreApplication>
#include <QEvent>

#include <windows.h>

#include <timeapi.h>

#include <atomic>
#include <thread>

// Older MinGW headers lack it.
#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace Runtime {

namespace {

// A high-resolution timer where Windows has one (Windows 10 1803 and later). Else the older kind,
// which expires only at the ticks of the system's timer, every 15.6 ms unless a program asks for
// 1 ms with timeBeginPeriod, as this one then does while the timer lives.
HANDLE makeWaitableTimer(bool &raisedResolution)
{
    raisedResolution = false;
    if (HANDLE timer =
            CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS))
        return timer;
    raisedResolution = timeBeginPeriod(1) == TIMERR_NOERROR;
    return CreateWaitableTimerW(nullptr, FALSE, nullptr);
}

// The event that hands an expiration to the event loop.
QEvent::Type expiredEvent()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

class WaitableTimer final : public KernelTimer {
public:
    WaitableTimer(HANDLE timer, HANDLE stopped, bool raisedResolution, Tick tick, QObject *parent)
        : KernelTimer(std::move(tick), parent),
          timer_(timer),
          stopped_(stopped),
          raisedResolution_(raisedResolution),
          waiter_([this] { waitForExpirations(); })
    {
    }

    ~WaitableTimer() override
    {
        stop();
        CloseHandle(timer_);
        CloseHandle(stopped_);
        if (raisedResolution_)
            timeEndPeriod(1);
    }

    void stop() override
    {
        SetEvent(stopped_);
        if (waiter_.joinable())
            waiter_.join();
        CancelWaitableTimer(timer_);
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != expiredEvent())
            return KernelTimer::event(event);
        // Cleared before the tick is handled: a handler that opens a modal box runs the event loop
        // inside it, and the ticks go on there as they do on Linux.
        tickPosted_ = false;
        // A tick that was on its way when the timer was stopped is not delivered.
        if (WaitForSingleObject(stopped_, 0) != WAIT_OBJECT_0)
            deliverTick();
        return true;
    }

private:
    // On the timer's thread. However many periods pass while a tick waits in the event loop, they
    // make that one tick.
    void waitForExpirations()
    {
        const HANDLE handles[] = {stopped_, timer_};
        while (WaitForMultipleObjects(2, handles, FALSE, INFINITE) == WAIT_OBJECT_0 + 1) {
            if (!tickPosted_.exchange(true))
                QCoreApplication::postEvent(this, new QEvent(expiredEvent()));
        }
    }

    HANDLE timer_;
    HANDLE stopped_;
    bool raisedResolution_;
    std::atomic<bool> tickPosted_ = false;
    std::thread waiter_;
};

} // namespace

KernelTimer *KernelTimer::start(std::chrono::milliseconds period, Tick tick, QObject *parent)
{
    bool raisedResolution = false;
    HANDLE timer = makeWaitableTimer(raisedResolution);
    HANDLE stopped = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // The first expiration one period from now, in units of 100 ns; negative is relative.
    using HundredNanoseconds = std::chrono::duration<LONGLONG, std::ratio<1, 10'000'000>>;
    LARGE_INTEGER due;
    due.QuadPart = -HundredNanoseconds(period).count();
    if (!timer || !stopped || !SetWaitableTimer(timer, &due, LONG(period.count()), nullptr, nullptr, FALSE)) {
        if (timer)
            CloseHandle(timer);
        if (stopped)
            CloseHandle(stopped);
        if (raisedResolution)
            timeEndPeriod(1);
        return nullptr;
    }
    return new WaitableTimer(timer, stopped, raisedResolution, std::move(tick), parent);
}

} // namespace Runtime
