// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace Runtime {

// The face of the window's default font, which every control without a font of its own uses.
inline QString windowFace()
{
    return QStringLiteral("MS Sans Serif");
}

// Made once, after the application: for each face a form names, the faces that stand in for it
// on this system, in the order they are tried.
void substituteFormFaces();

// The face to draw a form's font in, `points` large and of `weight` (400 normal, 700 bold): the
// face the form names where this system has it and draws it at that size and weight, else the
// first of its stand-ins that it has. The face's own name where it has none of them.
QString drawableFace(const QString &face, qreal points, int weight);

// The smallest size, in points, at which this system draws the window's default face legibly.
qreal smallestLegiblePoints();

} // namespace Runtime
