// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/core/argument.h"

#include <QString>

namespace Runtime {

class Form;

// Button sets and results of MsgBox.
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOK = 1;

// A modal message box over the window. Returns once the user has closed it, by its button, by
// Esc or by its frame, with the button that closed it.
int MsgBox(Form &window, const QString &prompt, int buttons, const QString &title,
           const Argument &helpFile = Argument::omitted(), const Argument &context = Argument::omitted());

} // namespace Runtime
