// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

namespace Runtime {

// Made once, first of all, before the toolkit loads anything: the libraries the process loads by
// name as it runs come from the system's own folders, never from the folder the program was
// started from, or its working folder, where anyone may have left a file of that name.
void searchLibrariesInSystemFoldersOnly();

} // namespace Runtime
