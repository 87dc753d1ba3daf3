// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <Qt>

namespace Runtime {

// The frame of a window whose layout does not follow its size: a title with the system menu,
// minimize and close, and no maximize. Window managers that read the flags (the Motif hints on
// X11) then offer no maximize button.
Qt::WindowFlags fixedSizeWindowFlags();

// Made once, with the application: every window of the program survives the window system's
// requests to maximize it, make it full screen or tile it.
void answerWindowSystemRequests();

} // namespace Runtime
