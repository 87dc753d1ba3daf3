/*
 * Passes a Qt timer's timeouts on as the control's Timer events.
 */
#include "runtime/timer.h"

#include <QTimer>
#include <QWidget>

namespace Runtime {

Timer::Timer(Form &form, const ControlDescription &description, QWidget *parent)
    : Control(form, description), timer_(new QTimer(parent))
{
    // Qt's default coarse timer may be 5% off, 50 ms in 1000.
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setInterval(description.intervalMilliseconds);
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] { raiseEvent(Event::Timer); });
    timer_->start();
}

void Timer::stop()
{
    timer_->stop();
}

} // namespace Runtime
