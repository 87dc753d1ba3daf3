// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// Prints where each control of Form1 stands in the window's client area, in pixels at 96 dpi:
// "name left top width height", one a line. The end-to-end test clicks and looks there.
#include "mainwindow/form1_description.h"

#include <cstdio>

int main()
{
    using Runtime::twipsToPixels;
    for (const Runtime::ControlDescription &control : MainWindow::form1Controls) {
        std::printf("%.*s %d %d %d %d\n", int(control.name.size()), control.name.data(), twipsToPixels(control.left),
                    twipsToPixels(control.top), twipsToPixels(control.width), twipsToPixels(control.height));
    }
    std::printf("Form1 0 0 %d %d\n", twipsToPixels(MainWindow::form1Description.clientWidth),
                twipsToPixels(MainWindow::form1Description.clientHeight));
}
