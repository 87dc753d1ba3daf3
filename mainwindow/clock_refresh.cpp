// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "mainwindow/clock_refresh.h"

#include "mainwindow/form1_description.h"
#include "runtime/clock.h"
#include "runtime/form.h"
#include "runtime/label.h"

namespace MainWindow {

void refreshClock(Runtime::Form &window)
{
    // Declared in this order so that they are released text first, then the label, then the time.
    Runtime::DateTime now;
    Runtime::Ref<Runtime::Label> clock;
    QString text;

    clock = window.control<Runtime::Label>(lblhora);
    now = Runtime::Time(window);
    text = Runtime::timeText(window, now);
    check(clock->setCaption(text));
}

} // namespace MainWindow
