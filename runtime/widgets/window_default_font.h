// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QString>

namespace Runtime {

// The window's default font, used by every control that sets none: `face` at 7.5 points, small
// enough that the button captions and a twelve-hour time of day fit their boxes in the Latin
// locales. Where `timeOfDayWidth` is given and the widest time of day in the user's locale (its
// own signs, in the fonts that hold its script) is wider, the size goes down in quarter points
// until it fits, or reaches 5 points.
QFont windowDefaultFont(const QString &face, int timeOfDayWidth);

} // namespace Runtime
