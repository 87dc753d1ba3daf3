// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/counted.h"
#include "runtime/form_description.h"
#include "runtime/operation_status.h"
#include "runtime/program_description.h"

#include <array>
#include <optional>
#include <string_view>

class QWidget;

namespace Runtime {

class Form;

// A control of a form: its name, its widget (none for a timer) and the handlers bound to its
// events, resolved once when the form is built.
class Control : public Counted {
public:
    virtual ~Control() = default;

    std::string_view name() const { return description_.name; }
    ControlKind kind() const { return description_.kind; }
    const ControlDescription &description() const { return description_; }
    virtual QWidget *widget() const = 0;

protected:
    Control(Form &form, const ControlDescription &description);
    void raiseEvent(Event event);

    // The status of one of this control's operations, which names the control and the operation
    // for the run-time error a failure becomes.
    OperationStatus statusOf(Operation operation, Status status = Ok) const { return {status, name(), operation}; }
    // The failure the fault plan has for this operation of this control now, if any.
    std::optional<Status> injectedFault(Operation operation) const;

private:
    friend class Form;
    Form &form_;
    const ControlDescription &description_;
    std::array<Handler, EventCount> handlers_ = {};
};

} // namespace Runtime
