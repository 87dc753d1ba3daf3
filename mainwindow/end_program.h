// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

namespace Runtime {
class Form;
}

namespace MainWindow {

// "Salir": the program ends at once, without a question; the names in the list are lost.
void endProgram(Runtime::Form &window);

} // namespace MainWindow
