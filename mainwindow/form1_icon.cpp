// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "mainwindow/form1_description.h"

namespace MainWindow {

// 32 x 32 pixels, at most 255 colours and a transparent background: read as an 8-bit palette
// image with a 1-bit mask.
#include "mainwindow/form1_icon.xpm"

} // namespace MainWindow
