// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/core/error_text.h"

#include "runtime/core/list_capacity.h"

namespace Runtime {

QString plainSentence(Status status)
{
    switch (status) {
    case ListFull:
        return QStringLiteral("La lista está llena: admite como máximo %1 nombres; elimine alguno para agregar otro.")
            .arg(MaximumListItems);
    case OutOfMemory: return QStringLiteral("No quedó memoria libre para terminar la operación.");
    // InvalidArgument ends here too, as does any status without a sentence of its own.
    default: return QStringLiteral("La operación no se pudo completar.");
    }
}

QString errorBoxText(const RuntimeError &error)
{
    QString sentence = plainSentence(error.status());
    // For these two operations the general memory sentence is replaced by one that also says the
    // text box is unchanged; for other statuses, Paste and Edit keep the general sentence.
    if (error.status() == OutOfMemory && error.operation() == Operation::Paste)
        sentence =
            QStringLiteral("No quedó memoria libre para pegar el texto: no se pegó y el cuadro quedó como estaba.");
    else if (error.status() == OutOfMemory && error.operation() == Operation::Edit)
        sentence = QStringLiteral("No quedó memoria libre para modificar el texto: el cuadro quedó como estaba.");
    // A blank line parts the two: for a full list, the sentence with the limit of 32768 comes
    // first, then the line with 0x8000000B.
    return sentence + QStringLiteral("\n\n") + error.message();
}

} // namespace Runtime
