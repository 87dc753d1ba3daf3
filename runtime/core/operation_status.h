// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/core/operation.h"
#include "runtime/core/status.h"

#include <string_view>

namespace Runtime {

// What an operation returns: its status, with the control and the operation it came from, so
// that a failure can be raised as the run-time error without the caller naming them again. It
// reads as the plain status wherever one is compared.
class [[nodiscard]] OperationStatus {
public:
    constexpr OperationStatus(Status status, std::string_view control, Operation operation)
        : status_(status), control_(control), operation_(operation)
    {
    }

    constexpr Status status() const { return status_; }
    // The control's name as the form's table stores it; empty for an operation of no control.
    constexpr std::string_view control() const { return control_; }
    constexpr Operation operation() const { return operation_; }
    constexpr operator Status() const { return status_; }

private:
    Status status_;
    std::string_view control_;
    Operation operation_;
};

} // namespace Runtime
