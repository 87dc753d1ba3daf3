// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/description/program_description.h"

namespace Startup {

// The whole program as the run time is given it: Form1 as the start-up object, and the five
// handlers bound to their events.
extern const Runtime::ProgramDescription thisProgramDescription;

} // namespace Startup
