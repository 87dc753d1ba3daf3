// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/description/program_description.h"

namespace Runtime {

// Runs the program from its description to its end, then ends the process. Never returns.
[[noreturn]] void ThunRTMain(const ProgramDescription &description);

} // namespace Runtime
