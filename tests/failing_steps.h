// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "mainwindow/form1_description.h"
#include "runtime/core/operation.h"

#include <QMetaType>

#include <array>
#include <string_view>

// One step of "Agregar" or "Eliminar" that can fail, and what the click has done by then. The
// test that plays them (tst_list_commands) starts alike for each: "uno" and "dos" in the list,
// "tres" typed into the box and, where `selected`, "dos" selected; then the command is clicked
// with that step failing, once with a status of its own and once as memory that runs out.
struct FailingStep {
    const char *tag;
    std::string_view command; // the button clicked
    bool selected;            // "dos" is selected before the click
    std::string_view control; // the control of the failing operation; empty for MsgBox
    Runtime::Operation operation;
    int onCall;      // which call of the operation in the click fails
    bool warned;     // the warning was shown and closed before the failure
    bool appended;   // "tres" had been appended to the list
    bool boxEmptied; // the box had been emptied
};
Q_DECLARE_METATYPE(FailingStep)

// clang-format off
inline constexpr std::array failingSteps{
    //          tag                                              command                  selected control                 operation                               call warned appended emptied
    FailingStep{"Agregar: Text read",                            MainWindow::cmdagregar,  false, MainWindow::txtnombre, Runtime::Operation::TextRead,   1, false, false, false},
    FailingStep{"Agregar: AddItem",                              MainWindow::cmdagregar,  false, MainWindow::List1,     Runtime::Operation::AddItem,    1, false, false, false},
    FailingStep{"Agregar: Text write",                           MainWindow::cmdagregar,  false, MainWindow::txtnombre, Runtime::Operation::TextWrite,  1, false, true,  false},
    FailingStep{"Agregar: SetFocus",                             MainWindow::cmdagregar,  false, MainWindow::txtnombre, Runtime::Operation::SetFocus,   1, false, true,  true},
    FailingStep{"Eliminar: first ListIndex, a name selected",    MainWindow::cmdeliminar, true,  MainWindow::List1,     Runtime::Operation::ListIndex,  1, false, false, false},
    FailingStep{"Eliminar: first ListIndex, none selected",      MainWindow::cmdeliminar, false, MainWindow::List1,     Runtime::Operation::ListIndex,  1, false, false, false},
    FailingStep{"Eliminar: MsgBox",                              MainWindow::cmdeliminar, false, {},                    Runtime::Operation::MsgBox,     1, false, false, false},
    FailingStep{"Eliminar: SetFocus after the warning",          MainWindow::cmdeliminar, false, MainWindow::txtnombre, Runtime::Operation::SetFocus,   1, true,  false, false},
    FailingStep{"Eliminar: second ListIndex",                    MainWindow::cmdeliminar, true,  MainWindow::List1,     Runtime::Operation::ListIndex,  2, false, false, false},
    FailingStep{"Eliminar: RemoveItem",                          MainWindow::cmdeliminar, true,  MainWindow::List1,     Runtime::Operation::RemoveItem, 1, false, false, false},
};
// clang-format on
