/*
 * Words run-time errors in Spanish and throws them.
 */
#include "runtime/runtime_error.h"

namespace Runtime {

QString RuntimeError::message() const
{
    // The cast to unsigned keeps a minus sign out of the hex: -1 gives FFFFFFFF, and 14 is padded
    // to 0000000E.
    const QString hex = QString::number(static_cast<quint32>(status_), 16).toUpper().rightJustified(8, u'0');
    return QStringLiteral("Error en tiempo de ejecución: %1 de «%2» falló con el estado %3 (0x%4).")
        .arg(QString::fromUtf8(operationName(operation_)), QString::fromUtf8(control_))
        .arg(status_)
        .arg(hex);
}

void raise(Status status, std::string_view control, Operation operation)
{
    throw RuntimeError(status, control, operation);
}

} // namespace Runtime
