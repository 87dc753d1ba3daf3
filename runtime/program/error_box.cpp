// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/program/error_box.h"

#include "runtime/forms/form.h"
#include "runtime/program/message_box.h"

#include <QWidget>

namespace Runtime {

void showErrorBox(const Form *form, const QString &message)
{
    QWidget *parent = form && !form->hasEnded() ? form->widget() : nullptr;
    showMessageBox(parent, QMessageBox::Critical, parent ? parent->windowTitle() : QString(), message,
                   QStringLiteral("untrappedErrorBox"));
}

} // namespace Runtime
