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

// Made once, after the application: for each face a form names, the installed faces with its
// metrics, in the order they are tried.
void substituteFormFaces();

// The face a form asks for if it is installed, else the first installed of its substitutes.
QString installedFace(const QString &face);

} // namespace Runtime
