// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/core/counted.h"
#include "runtime/core/operation_status.h"
#include "runtime/description/form_description.h"
#include "runtime/description/program_description.h"

#include <array>
#include <new>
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
    const ControlDescription &description() const { return description_; }
    virtual QWidget *widget() const = 0;

protected:
    Control(Form &form, const ControlDescription &description);
    void raiseEvent(Event event);
    Form &form() const { return form_; }

    // The status of one of this control's operations, which names the control and the operation
    // for the run-time error a failure becomes.
    OperationStatus statusOf(Operation operation, Status status = Ok) const { return {status, name(), operation}; }
    // The failure the fault plan has for this operation of this control now, if any.
    std::optional<Status> injectedFault(Operation operation) const;

    // Runs an operation's work, which returns its status, unless the fault plan has a failure for
    // it. Memory running out on the way, in the toolkit or here, is the operation's failure with
    // OutOfMemory, not the program's end; a planned OutOfMemory is played as an allocation that
    // fails as the work begins.
    template <typename Work>
    OperationStatus perform(Operation operation, Work &&work) const
    {
        try {
            if (const auto fault = injectedFault(operation)) {
                if (*fault != OutOfMemory)
                    return statusOf(operation, *fault);
                throw std::bad_alloc();
            }
            return statusOf(operation, work());
        } catch (const std::bad_alloc &) {
            return statusOf(operation, OutOfMemory);
        }
    }

private:
    friend class Form;
    Form &form_;
    const ControlDescription &description_;
    std::array<Handler, EventCount> handlers_ = {};
};

} // namespace Runtime
