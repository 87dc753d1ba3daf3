// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "mainwindow/end_program.h"

#include "runtime/program/end.h"

namespace MainWindow {

void endProgram(Runtime::Form &window)
{
    Runtime::End(window);
}

} // namespace MainWindow
