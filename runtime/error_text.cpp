// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/error_text.h"

#include "runtime/listbox.h"

namespace Runtime {

// Builds the error box's text: a Spanish sentence chosen by status, a blank line, then the error's
// own message. A status without a sentence of its own gets the general one, so the box always
// opens with a sentence.
QString plainSentence(Status status)
{
    switch (status) {
    case ListFull:
        return QStringLiteral("La lista está llena: admite como máximo %1 nombres; elimine alguno para agregar otro.")
            .arg(ListBox::MaximumItems);
    case OutOfMemory: return QStringLiteral("No quedó memoria libre para terminar la operación.");
    default: return QStringLiteral("La operación no se pudo completar.");
    }
}

QString errorBoxText(const RuntimeError &error)
{
    return plainSentence(error.status()) + QStringLiteral("\n\n") + error.message();
}

} // namespace Runtime
