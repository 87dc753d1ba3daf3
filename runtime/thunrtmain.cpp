// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/thunrtmain.h"

#include "runtime/form.h"
#include "runtime/toolkit.h"

#include <QApplication>

#include <cstdlib>

namespace Runtime {

void ThunRTMain(const ProgramDescription &program)
{
    // The command line never reaches Qt, which would take options such as -reverse or -style from
    // it. The one argument is also the window's X11 class.
    static int argc = 1;
    static char name[] = PROGRAM_NAME;
    static char *argv[] = {name, nullptr};

    int status = 0;
    {
        QApplication application(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        prepareToolkit(program.language);
        Form window(program);
        window.start();
        status = window.hasEnded() ? 0 : QApplication::exec();
    }
    std::exit(status);
}

} // namespace Runtime
