// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/program/end.h"

#include "runtime/forms/form.h"

namespace Runtime {

void End(Form &window)
{
    window.end();
}

} // namespace Runtime
