// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/platform/library_search.h"

namespace Runtime {

// Linux's loader looks for a library by name only where the system's configuration and the
// program's own record say, never in the program's folder or the working folder: nothing to do.
void searchLibrariesInSystemFoldersOnly() {}

} // namespace Runtime
