// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// Linked into every executable of the sanitizer build, test or program, so that each runs with
// these options however it is started and no folder has to remember to set them. Any report at
// all ends the process; the suppressions name other libraries' leaks only. An option set in the
// environment still wins.
extern "C" {

const char *__asan_default_options()
{
    return "halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1";
}

const char *__ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

const char *__lsan_default_options()
{
    return "suppressions=" LSAN_SUPPRESSIONS ":print_suppressions=0";
}
}
