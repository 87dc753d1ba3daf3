// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/program/msgbox.h"

#include "runtime/core/fault_plan.h"
#include "runtime/core/runtime_error.h"
#include "runtime/forms/form.h"
#include "runtime/program/message_box.h"

#include <new>

namespace Runtime {

int MsgBox(Form &window, const QString &prompt, int buttons, const QString &title, const Argument &helpFile,
           const Argument &context)
{
    raisePlannedFault(window.faultPlan(), Operation::MsgBox);
    // Only the single-button box and no help are offered.
    if (buttons != vbOKOnly || !helpFile.isOmitted() || !context.isOmitted())
        raise(InvalidArgument, "", Operation::MsgBox);
    try {
        showMessageBox(window.widget(), QMessageBox::NoIcon, title, prompt);
    } catch (const std::bad_alloc &) {
        raise(OutOfMemory, "", Operation::MsgBox);
    }
    return vbOK;
}

} // namespace Runtime
