// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

namespace Runtime {

// Made once, with the application: on Wayland no window of the program keeps a maximum size, so
// that it survives the compositor's requests to maximize it, make it full screen or tile it.
void liftMaximumSizesOnWayland();

} // namespace Runtime
