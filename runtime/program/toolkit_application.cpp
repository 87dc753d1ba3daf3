// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/program/toolkit_application.h"

#include "runtime/core/runtime_error.h"
#include "runtime/core/standard_error.h"
#include "runtime/core/status.h"
#include "runtime/core/untrapped_error_report.h"
#include "runtime/widgets/last_good_state.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

namespace Runtime {

namespace {

// A fixed line that ends with the status of memory running out, made on the stack: it takes no
// memory.
void writeOutOfMemoryLine(const char *sentence) noexcept
{
    char line[256];
    std::snprintf(line, sizeof line, "%s (0x%08X).", sentence, static_cast<unsigned>(OutOfMemory));
    writeStandardErrorLine(line);
}

} // namespace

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
        // A widget that Qt left half changed would walk into its own state at the next event: it
        // is put back as it was after its last whole event, or if even that fails the program
        // ends rather than run on with it.
        if (!restoreAfterMemoryRanOut(receiver))
            endForLackOfMemory();
        reportOutOfMemory(receiver);
        // The event counts as handled: nothing else is to be done with it.
        return true;
    }
}

void ToolkitApplication::endForLackOfMemory() noexcept
{
    writeOutOfMemoryLine("Error en tiempo de ejecución: no quedó memoria libre para devolver el cuadro de texto a "
                         "como estaba; el programa termina");
    std::_Exit(EXIT_FAILURE);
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
    writeOutOfMemoryLine("Error en tiempo de ejecución: no quedó memoria libre para tratar un evento");
}

} // namespace Runtime
