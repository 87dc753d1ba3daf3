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

// The standard text of a time of day in the user's locale, as the operation a handler calls.
QString timeText(Form &window, const TimeOfDay &time);

} // namespace Runtime
