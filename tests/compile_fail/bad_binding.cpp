// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// Must not compile: a binding table with one fault, chosen by the build, checked against Form1.
#include "mainwindow/form1_description.h"
#include "runtime/description/binding_checks.h"

namespace {

Runtime::Status body(Runtime::Form &)
{
    return Runtime::Ok;
}

#if defined(CONTROL_THE_FORM_DOES_NOT_HOLD)
constexpr Runtime::Binding faulty{"cmdborrar", Runtime::Event::Click, body};
#elif defined(EVENT_ITS_CONTROL_NEVER_RAISES)
constexpr Runtime::Binding faulty{MainWindow::List1, Runtime::Event::Click, body};
#endif

[[maybe_unused]] constexpr auto bindings =
    Runtime::checkedBindings(MainWindow::form1Description,
                             std::array{Runtime::Binding{MainWindow::cmdfin, Runtime::Event::Click, body}, faulty});

} // namespace

int main() {}
