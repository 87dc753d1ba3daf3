// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/program/error_box.h"

#include "runtime/forms/form.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace Runtime {

void showErrorBox(const Form *form, const QString &message)
{
    QWidget *parent = form && !form->hasEnded() ? form->widget() : nullptr;
    QMessageBox box(QMessageBox::Critical, parent ? parent->windowTitle() : QString(), message, QMessageBox::Ok,
                    parent);
    box.setObjectName(QStringLiteral("untrappedErrorBox"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // Its button looks like the warning's: no icon, whatever the style would add.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
    // As after the warning: the window takes the activation back, also with no window manager.
    if (parent && parent->isVisible())
        parent->activateWindow();
}

} // namespace Runtime
