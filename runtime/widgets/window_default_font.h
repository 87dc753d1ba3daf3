// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QString>

#include <functional>

namespace Runtime {

// The face of the window's default font at a size in points, as the system draws it.
using FaceAtSize = std::function<QString(qreal points)>;

// The window's default font, used by every control that sets none: 7.5 points, small enough that
// the button captions and a twelve-hour time of day fit their boxes in the Latin locales. Where
// `timeOfDayRoom` is given and the widest time of day in the user's time format (its own signs,
// in the fonts that hold its script) is wider, the size goes down in quarter points until it
// fits, but no lower than `smallestLegible` points, below which the captions' letters run
// together. A time of day too wide even then is cut at its label's edge, as the window cuts any
// text wider than its control.
QFont windowDefaultFont(const FaceAtSize &faceAt, int timeOfDayRoom, qreal smallestLegible);

} // namespace Runtime
