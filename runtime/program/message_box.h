// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace Runtime {

// A modal box over the owner with one button and the text as plain text; returns once the user
// has closed it, by its button, by Esc or by its frame. The owner then takes the activation back.
void showMessageBox(QWidget *owner, QMessageBox::Icon icon, const QString &title, const QString &text,
                    const QString &objectName = {});

} // namespace Runtime
