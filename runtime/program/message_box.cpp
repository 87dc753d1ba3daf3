// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/program/message_box.h"

#include <QIcon>
#include <QPushButton>
#include <QWidget>

namespace Runtime {

void showMessageBox(QWidget *owner, QMessageBox::Icon icon, const QString &title, const QString &text,
                    const QString &objectName)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, owner);
    box.setObjectName(objectName);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // No icon on the button, whatever the style would add.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
    // The window gets the activation back from the closed box, so that the focus a handler sets
    // next is where the user types, also with no window manager to hand it back.
    if (owner && owner->isVisible())
        owner->activateWindow();
}

} // namespace Runtime
