// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "startup/this_program_description.h"

#include "mainwindow/clock_refresh.h"
#include "mainwindow/end_program.h"
#include "mainwindow/form1_description.h"
#include "mainwindow/name_list_commands.h"
#include "runtime/description/binding_checks.h"
#include "startup/handler_frame.h"

#include <array>

namespace Startup {

namespace {

using Runtime::Event;

// In the order the handlers stand as methods of Form1.
constexpr auto bindings = Runtime::checkedBindings(
    MainWindow::form1Description,
    std::array{
        Runtime::Binding{MainWindow::cmdagregar, Event::Click, handler<MainWindow::addName>},
        Runtime::Binding{MainWindow::cmdeliminar, Event::Click, handler<MainWindow::removeSelectedName>},
        Runtime::Binding{MainWindow::cmdfin, Event::Click, handler<MainWindow::endProgram>},
        Runtime::Binding{MainWindow::Form1, Event::Load, handler<MainWindow::refreshClock>},
        Runtime::Binding{MainWindow::Timer1, Event::Timer, handler<MainWindow::refreshClock>},
    });

} // namespace

// The extern declaration in the included header gives this const object external linkage; without
// it the name would stay local to this file and main() would not link. The designated initializers
// must keep the order in which ProgramDescription declares its members. The bindings reach the run
// time only through here, already checked while compiling: a row naming a control Form1 does not
// hold, such as "cmdborrar", stops the build.
const Runtime::ProgramDescription thisProgramDescription{
    .name = PROGRAM_NAME,
    .desktopId = PROGRAM_DESKTOP_ID,
    .startupForm = MainWindow::form1Description,
    .bindings = bindings,
    .language = Runtime::Language::SpanishSpain,
};

} // namespace Startup
