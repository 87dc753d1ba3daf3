// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

namespace Runtime {

class Form;

// Ends the window's program at once: no further event reaches a handler and the event loop returns.
void End(Form &window);

} // namespace Runtime
