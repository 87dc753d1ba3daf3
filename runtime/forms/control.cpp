// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/forms/control.h"

#include "runtime/core/fault_plan.h"
#include "runtime/forms/form.h"

namespace Runtime {

Control::Control(Form &form, const ControlDescription &description) : form_(form), description_(description) {}

std::optional<Status> Control::injectedFault(Operation operation) const
{
    return form_.faultPlan().injected(name(), operation);
}

void Control::raiseEvent(Event event)
{
    form_.dispatch(handlers_[static_cast<std::size_t>(event)]);
}

} // namespace Runtime
