// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/forms/timer.h"

#include "runtime/description/binding_checks.h"
#include "runtime/platform/kernel_timer.h"

#include <QTimer>
#include <QWidget>

namespace Runtime {

// The binding table is checked against what each kind raises; a timer raises Timer alone.
static_assert(raises(ControlKind::Timer, Event::Timer));

Timer::Timer(Form &form, const ControlDescription &description, QWidget *parent) : Control(form, description)
{
    // A timer with an interval of 0 is switched off: it never ticks. The toolkit's timer would
    // instead fire at every pass of the event loop.
    if (description.intervalMilliseconds <= 0)
        return;
    // At a 1 ms period the toolkit's timer, which waits in whole milliseconds and starts a late
    // period afresh, delivers about nine ticks in ten; the kernel's timer keeps to its schedule.
    kernelTimer_ = KernelTimer::start(
        std::chrono::milliseconds(description.intervalMilliseconds), [this] { raiseEvent(Event::Timer); }, parent);
    if (kernelTimer_)
        return;
    toolkitTimer_ = new QTimer(parent);
    toolkitTimer_->setTimerType(Qt::PreciseTimer);
    toolkitTimer_->setInterval(description.intervalMilliseconds);
    QObject::connect(toolkitTimer_, &QTimer::timeout, toolkitTimer_, [this] { raiseEvent(Event::Timer); });
    toolkitTimer_->start();
}

void Timer::stop()
{
    if (kernelTimer_)
        kernelTimer_->stop();
    if (toolkitTimer_)
        toolkitTimer_->stop();
}

} // namespace Runtime
