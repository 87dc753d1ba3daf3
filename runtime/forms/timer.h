// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/forms/control.h"

class QTimer;

namespace Runtime {

class KernelTimer;

// A periodic timer with no visible part; it runs from its creation and raises Timer on each tick.
// One with an interval of 0 never ticks.
class Timer : public Control {
public:
    Timer(Form &form, const ControlDescription &description, QWidget *parent);

    void stop();
    QWidget *widget() const override { return nullptr; }

private:
    // One of the two runs: the kernel's timer where there is one, the toolkit's elsewhere.
    KernelTimer *kernelTimer_ = nullptr;
    QTimer *toolkitTimer_ = nullptr;
};

} // namespace Runtime
