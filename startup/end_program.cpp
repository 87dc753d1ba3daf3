// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "startup/end_program.h"

#include "runtime/program/end.h"

namespace Startup {

void endProgram(Runtime::Form &window)
{
    Runtime::End(window);
}

} // namespace Startup
