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

// The frame every handler runs in: it holds a reference to the window for the whole call and runs
// the body, whose temporaries release themselves. A run-time error leaves the body at its first
// failing step (memory running out is one); once the window reference is given back, the error
// goes to the running program's report of untrapped errors and becomes the handler's result. Memory
// running out while the report shows the error ends here too: no run-time error and no failed
// allocation leaves into the toolkit.
template <Body body>
Runtime::Status handler(Runtime::Form &window)
{
    std::optional<Runtime::RuntimeError> error;
    try {
        {
            Runtime::Ref<Runtime::Form> self(window);
            try {
                body(*self);
            } catch (const Runtime::RuntimeError &raised) {
                error = raised;
            } catch (const std::bad_alloc &) {
                // Memory ran out in the body itself, outside any operation.
                error.emplace(Runtime::OutOfMemory, window.name(), Runtime::Operation::EventHandling);
            }
        }
        if (!error)
            return Runtime::Ok;
        window.untrappedErrors().take(*error);
    } catch (const std::bad_alloc &) {
        // Memory ran out on the report's way to the user (its line, its box). The report has
        // counted the error and is ready for the next one; the status still says what failed.
    }
    return error ? error->status() : Runtime::OutOfMemory;
}

} // namespace Startup
