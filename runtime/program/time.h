// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/core/clock.h"

#include <QString>

namespace Runtime {

class Form;

// The local time of day, read afresh on every call from the clock of the window's program.
TimeOfDay Time(Form &window);

// The text of a time of day in the user's time format, read when the program started: the
// operation a body calls, which a fault plan can make fail.
QString timeText(Form &window, const TimeOfDay &time);

} // namespace Runtime
