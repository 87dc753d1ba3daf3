// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "mainwindow/clock_refresh.h"

#include "mainwindow/form1_description.h"
#include "runtime/forms/form.h"
#include "runtime/forms/label.h"
#include "runtime/program/time.h"

namespace MainWindow {

void refreshClock(Runtime::Form &window)
{
    // Every temporary starts empty, before the first step that can fail. Of the three only the
    // label reference holds something to give back, on the normal path and on a failure alike; the
    // time and its text are plain values.
    Runtime::TimeOfDay now;
    Runtime::Ref<Runtime::Label> clock;
    QString text;

    clock = window.control<Runtime::Label>(lblhora);
    now = Runtime::Time(window);
    text = Runtime::timeText(window, now);
    check(clock->setCaption(text));
}

} // namespace MainWindow
