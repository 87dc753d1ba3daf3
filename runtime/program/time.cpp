// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/program/time.h"

#include "runtime/core/fault_plan.h"
#include "runtime/forms/form.h"

namespace Runtime {

TimeOfDay Time(Form &window)
{
    raisePlannedFault(window.faultPlan(), Operation::Time);
    return window.clock().read();
}

QString timeText(Form &window, const TimeOfDay &time)
{
    raisePlannedFault(window.faultPlan(), Operation::TimeText);
    return window.clock().text(time);
}

} // namespace Runtime
