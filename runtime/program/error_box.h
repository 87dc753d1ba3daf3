// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace Runtime {

class Form;

// The box in which an untrapped error is shown: modal, with an error icon and one button that
// carries none. It is no operation of the program's and never fails. It stands over the form
// while the form is there and has not ended.
void showErrorBox(const Form *form, const QString &message);

} // namespace Runtime
