// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/program/msgbox.h"

#include "runtime/core/fault_plan.h"
#include "runtime/core/runtime_error.h"
#include "runtime/forms/form.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

#include <new>

namespace Runtime {

namespace {

void showWarning(QWidget *owner, const QString &prompt, const QString &title)
{
    QMessageBox box(QMessageBox::NoIcon, title, prompt, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // A box with no icon shows none on its button either, whatever the style would add.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
    // The window gets the activation back from the closed box, as it does from any message box,
    // so that the focus the handler sets next is where the user types, also with no window
    // manager to hand it back.
    if (owner && owner->isVisible())
        owner->activateWindow();
}

} // namespace

int MsgBox(Form &window, const QString &prompt, int buttons, const QString &title, const Argument &helpFile,
           const Argument &context)
{
    if (const auto fault = window.faultPlan().injected("", Operation::MsgBox))
        raise(*fault, "", Operation::MsgBox);
    // Only the single-button box and no help are offered.
    if (buttons != vbOKOnly || !helpFile.isOmitted() || !context.isOmitted())
        raise(InvalidArgument, "", Operation::MsgBox);
    try {
        showWarning(window.widget(), prompt, title);
    } catch (const std::bad_alloc &) {
        raise(OutOfMemory, "", Operation::MsgBox);
    }
    return vbOK;
}

} // namespace Runtime
