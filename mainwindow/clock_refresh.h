// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

namespace Runtime {
class Form;
}

namespace MainWindow {

// Writes the current time of day into the clock label, on every call and unconditionally.
void refreshClock(Runtime::Form &window);

} // namespace MainWindow
