// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/program/toolkit_application.h"

#include "runtime/core/runtime_error.h"
#include "runtime/core/standard_error.h"
#include "runtime/core/untrapped_error_report.h"
#include "runtime/widgets/long_text_line_edit.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

namespace Runtime {

ToolkitApplication::ToolkitApplication(int &argc, char **argv) : QApplication(argc, argv) {}

ToolkitApplication *ToolkitApplication::instance()
{
    return dynamic_cast<ToolkitApplication *>(QCoreApplication::instance());
}

bool ToolkitApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc &) {
        restoreTextBox(receiver);
        reportOutOfMemory(receiver);
        // The event counts as handled: nothing else is to be done with it.
        return true;
    }
}

// The name box refuses every edit whose memory it cannot find first; should Qt still run out in
// the middle of one, its line control is left half changed, and the next key would walk into
// it. The box is put back as it was after its last whole event; if even that fails the program
// ends rather than run on with it.
void ToolkitApplication::restoreTextBox(QObject *receiver) noexcept
{
    for (QObject *object = receiver; object; object = object->parent()) {
        if (auto *box = dynamic_cast<LongTextLineEdit *>(object)) {
            if (box->restoreLastGoodState())
                return;
            writeStandardErrorLine("Error en tiempo de ejecución: no quedó memoria libre para devolver el cuadro de "
                                   "texto a como estaba; el programa termina (0x8007000E).");
            std::_Exit(EXIT_FAILURE);
        }
    }
}

// Named after the control the event was for: the receiver, or the nearest of its parents with a
// name (the list's inner viewport belongs to List1).
void ToolkitApplication::reportOutOfMemory(const QObject *receiver) noexcept
{
    try {
        QString control;
        for (const QObject *object = receiver; object && control.isEmpty(); object = object->parent())
            control = object->objectName();
        const RuntimeError error(OutOfMemory, control.toStdString(), Operation::EventHandling);
        if (untrappedErrors_) {
            untrappedErrors_->take(error);
            return;
        }
    } catch (...) {
        // Too little memory even to report it: a fixed line, which needs none.
    }
    writeStandardErrorLine("Error en tiempo de ejecución: no quedó memoria libre para tratar un evento (0x8007000E).");
}

} // namespace Runtime
