// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

namespace Runtime {
class Form;
}

namespace MainWindow {

// "Agregar": the typed text becomes the last item of the list, the box is emptied and takes the
// focus again.
void addName(Runtime::Form &window);

// "Eliminar": the selected item goes; with none selected, a warning, and the focus goes back
// to the box.
void removeSelectedName(Runtime::Form &window);

} // namespace MainWindow
