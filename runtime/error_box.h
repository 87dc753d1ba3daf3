// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace Runtime {

// The box in which an untrapped error is shown: modal, with an error icon and one button.
// It is no operation of the program's and never fails.
void showErrorBox(const QString &message);

} // namespace Runtime
