// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// By default Windows looks for a DLL loaded by name in the executable's folder first, then in
// the working folder too. The executable's load configuration already keeps its imports to
// System32 (packaging/windows_load_configuration.cpp); this does the same for what is loaded
// later by name, by the toolkit and by Windows' own DLLs on the program's behalf.
#include "runtime/platform/library_search.h"

#include <windows.h>

namespace Runtime {

void searchLibrariesInSystemFoldersOnly()
{
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

} // namespace Runtime
