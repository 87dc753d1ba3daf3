// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/platform/display_failure.h"

#include "runtime/core/standard_error.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdlib>
#include <string>

namespace Runtime {

namespace {

QtMessageHandler previousHandler = nullptr;
std::string programName;
// The toolkit's warnings while it tries the displays, held back so that the program's own line
// comes first when none can be opened.
QStringList heldMessages;

// The value of a display variable as the user would write it, or that it is not set.
std::string shown(const char *name)
{
    const char *value = std::getenv(name);
    if (!value)
        return std::string(name) + " sin definir";
    return std::string(name) + "=\"" + value + "\"";
}

void writeLine(const QString &line)
{
    writeStandardErrorLine(line.toStdString());
}

void writeHeldMessages()
{
    for (const QString &held : heldMessages)
        writeLine(held);
    heldMessages.clear();
}

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        heldMessages.append(qFormatLogMessage(type, context, message));
        return;
    }
    // Nothing of the program has run yet, so there is nothing to save: the toolkit's own line
    // follows ours for whoever knows it, and the program ends without the abort and its core dump.
    writeStandardErrorLine(programName + ": no se pudo abrir ninguna pantalla (se probó " + shown("DISPLAY") + " y "
                           + shown("WAYLAND_DISPLAY") + ").");
    writeHeldMessages();
    writeLine(message);
    std::_Exit(1);
}

} // namespace

DisplayFailureGuard::DisplayFailureGuard(std::string_view name)
{
    programName = name;
    previousHandler = qInstallMessageHandler(handleMessage);
}

DisplayFailureGuard::~DisplayFailureGuard()
{
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    writeHeldMessages();
}

} // namespace Runtime
