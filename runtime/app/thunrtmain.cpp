// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/app/thunrtmain.h"

#include "runtime/app/application.h"
#include "runtime/program/program.h"

#include <cstdlib>

namespace Runtime {

void ThunRTMain(const ProgramDescription &description)
{
    int status = 0;
    {
        Application application(description);
        Program program(description);
        status = program.run();
    }
    std::exit(status);
}

} // namespace Runtime
