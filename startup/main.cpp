// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/app/thunrtmain.h"
#include "startup/this_program_description.h"

int main()
{
    Runtime::ThunRTMain(Startup::thisProgramDescription);
}
