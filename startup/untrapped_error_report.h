// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/runtime_error.h"

namespace Startup {

// An error that left a handler: shown in a box and written to standard error; the program goes
// on with its list intact. While the box is open further errors are only counted and written at
// most once a second, so a failing clock cannot stack a box per tick.
void reportUntrappedError(const Runtime::RuntimeError &error);

// How many errors have been reported since the program started.
int untrappedErrorCount();

} // namespace Startup
