#pragma once

#include "runtime/control.h"

class QTimer;

namespace Runtime {

// A periodic timer with no visible part; it runs from its creation and raises Timer on each tick.
class Timer : public Control {
public:
    Timer(Form &form, const ControlDescription &description, QWidget *parent);

    void stop();
    QWidget *widget() const override { return nullptr; }

private:
    QTimer *timer_;
};

} // namespace Runtime
