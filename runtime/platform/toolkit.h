// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/description/program_description.h"

namespace Runtime {

// Made once, after the application object: the toolkit's own texts in the program's language,
// installed faces in place of the ones the forms ask for, and the program's name on the desktop.
void prepareToolkit(const ProgramDescription &program);

} // namespace Runtime
