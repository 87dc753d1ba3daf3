// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/program/time.h"

#include "runtime/core/fault_plan.h"
#include "runtime/core/runtime_error.h"
#include "runtime/forms/form.h"

namespace Runtime {

TimeOfDay Time(Form &window)
{
    // A planned fault is raised before the clock is read, so a failing call returns no time.
    if (const auto fault = window.faultPlan().injected("", Operation::Time))
        raise(*fault, "", Operation::Time);
    return window.clock().read();
}

QString timeText(Form &window, const TimeOfDay &time)
{
    // Formatting is an operation of its own: it can fail by plan even when reading the time
    // succeeded.
    if (const auto fault = window.faultPlan().injected("", Operation::TimeText))
        raise(*fault, "", Operation::TimeText);
    return window.clock().text(time);
}

} // namespace Runtime
