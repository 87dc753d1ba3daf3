// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/control.h"

#include "runtime/fault_plan.h"
#include "runtime/form.h"
#include "runtime/program.h"

namespace Runtime {

Control::Control(Form &form, const ControlDescription &description) : form_(form), description_(description) {}

std::optional<Status> Control::injectedFault(Operation operation) const
{
    return form_.program().faultPlan().injected(name(), operation);
}

void Control::raiseEvent(Event event)
{
    form_.dispatch(handlers_[static_cast<std::size_t>(event)]);
}

} // namespace Runtime
