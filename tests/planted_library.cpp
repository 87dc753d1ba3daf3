// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// A DLL of no use, left beside a test as someone might leave one beside the program: its name
// is none of Windows' own, so that Wine, which loads its own build of a system DLL wherever a
// file of that name lies, looks for this one where Windows would.
extern "C" __declspec(dllexport) int plantedLibrary()
{
    return 42;
}
