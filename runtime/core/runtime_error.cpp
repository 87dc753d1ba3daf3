// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/core/runtime_error.h"

namespace Runtime {

QString RuntimeError::message() const
{
    const QString hex = QString::number(static_cast<quint32>(status_), 16).toUpper().rightJustified(8, u'0');
    const QString operation = QString::fromUtf8(operationName(operation_));
    // Time, its conversion and MsgBox belong to no control.
    const QString where =
        control_.empty() ? operation : QStringLiteral("%1 de «%2»").arg(operation, QString::fromUtf8(control_));
    return QStringLiteral("Error en tiempo de ejecución: %1 falló con el estado %2 (0x%3).")
        .arg(where)
        .arg(status_)
        .arg(hex);
}

void raise(Status status, std::string_view control, Operation operation)
{
    throw RuntimeError(status, control, operation);
}

} // namespace Runtime
