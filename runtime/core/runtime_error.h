// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/core/operation.h"
#include "runtime/core/operation_status.h"
#include "runtime/core/status.h"

#include <QString>

#include <string>
#include <string_view>

namespace Runtime {

// Raised for a failing status, or by an operation that returns none. It leaves the handler;
// the handler frame hands it to the report of untrapped errors. It keeps its own copy of the
// control's name, so it may outlive whatever named the control.
class RuntimeError {
public:
    RuntimeError(Status status, std::string_view control, Operation operation)
        : status_(status), control_(control), operation_(operation)
    {
    }
    explicit RuntimeError(const OperationStatus &failed)
        : RuntimeError(failed.status(), failed.control(), failed.operation())
    {
    }

    Status status() const { return status_; }
    std::string_view control() const { return control_; }
    Operation operation() const { return operation_; }

    // The same failure: the same status, of the same operation of the same control.
    bool operator==(const RuntimeError &) const = default;

    // One line in Spanish naming the operation, the control and the status.
    QString message() const;

private:
    Status status_;
    std::string control_;
    Operation operation_;
};

[[noreturn]] void raise(Status status, std::string_view control, Operation operation);

// Tests a status at once: a failure becomes the run-time error, naming the operation and the
// control the status came from.
inline void check(const OperationStatus &status)
{
    if (failed(status.status()))
        raise(status.status(), status.control(), status.operation());
}

} // namespace Runtime
