// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// The Windows executable's load configuration, which Windows reads as it loads the program, with
// one setting: the DLLs the program imports are looked for in System32 alone. Without it Windows
// looks in the executable's own folder first for every import that is not one of its known DLLs
// (version.dll, winmm.dll, dwmapi.dll and others), so that a DLL of that name left beside the
// unpacked program, in Downloads say, would run as the user before the program does. Windows 10
// from version 1607 honours it; older versions ignore it.
#include <windows.h>

// Windows finds the structure through the header's load-configuration entry, which this
// toolchain's linker does not fill in: tools/windows/point-load-configuration does after the link.
// The symbol's name is the one every Windows linker looks for.
namespace {

constexpr IMAGE_LOAD_CONFIG_DIRECTORY64 importsFromSystem32()
{
    IMAGE_LOAD_CONFIG_DIRECTORY64 configuration{};
    configuration.Size = sizeof configuration;
    // The field Windows calls DependentLoadFlags, which these headers still call Reserved1.
    configuration.Reserved1 = LOAD_LIBRARY_SEARCH_SYSTEM32;
    return configuration;
}

} // namespace

extern "C" const IMAGE_LOAD_CONFIG_DIRECTORY64 loadConfiguration __asm__("_load_config_used") = importsFromSystem32();
