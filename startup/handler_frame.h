// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/core/counted.h"
#include "runtime/core/runtime_error.h"
#include "runtime/forms/form.h"

#include <new>
#include <optional>

namespace Startup {

using Body = void (*)(Runtime::Form &window);

// Runs the body with a reference to the window held for the whole call, given back as this
// returns: before the error that left the body, if one did, goes anywhere else. A run-time error
// leaves the body at its first failing step; memory running out is one.
template <Body body>
std::optional<Runtime::RuntimeError> runBody(Runtime::Form &window)
{
    const Runtime::Ref<Runtime::Form> self(window);
    try {
        body(*self);
    } catch (const Runtime::RuntimeError &raised) {
        return raised;
    } catch (const std::bad_alloc &) {
        // Memory ran out in the body itself, outside any operation.
        return Runtime::RuntimeError(Runtime::OutOfMemory, window.name(), Runtime::Operation::EventHandling);
    }
    return std::nullopt;
}

// The frame every handler runs in: the body's temporaries release themselves, and the error
// that left it goes to the running program's report of untrapped errors and becomes the
// handler's result. Memory running out while the report shows the error ends here too: no
// run-time error and no failed allocation leaves into the toolkit.
template <Body body>
Runtime::Status handler(Runtime::Form &window)
{
    std::optional<Runtime::RuntimeError> error;
    try {
        error = runBody<body>(window);
        if (!error)
            return Runtime::Ok;
        window.untrappedErrors().take(*error);
    } catch (const std::bad_alloc &) {
        // Memory ran out on the report's way to the user (its line, its box), or as the error was
        // kept. The report has counted what it took and is ready for the next one; the status
        // still says what failed.
    }
    return error ? error->status() : Runtime::OutOfMemory;
}

} // namespace Startup
