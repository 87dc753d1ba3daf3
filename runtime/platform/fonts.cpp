// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace Runtime {

void substituteFormFaces()
{
#ifdef Q_OS_WIN
    // Windows itself puts its TrueType "Microsoft Sans Serif", of the same metrics, in the place
    // of the bitmap "MS Sans Serif"; Arial, which every Windows has, comes last for both faces.
    QFont::insertSubstitution(windowFace(), QStringLiteral("Microsoft Sans Serif"));
#endif
    QFont::insertSubstitutions(windowFace(), {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QFont::insertSubstitutions(QStringLiteral("Small Fonts"),
                               {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans Narrow")});
#ifdef Q_OS_WIN
    QFont::insertSubstitution(QStringLiteral("Small Fonts"), QStringLiteral("Arial"));
#endif
}

// Qt given a face that is missing first has fontconfig sort every font for a fallback, which costs
// milliseconds of start-up for each such face before the substitutes are tried. An installed face
// has styles; Qt finds a face's styles by its name, without listing every installed face.
QString installedFace(const QString &face)
{
    for (const QString &candidate : QStringList{face} + QFont::substitutes(face)) {
        if (!QFontDatabase::styles(candidate).isEmpty())
            return candidate;
    }
    return face;
}

} // namespace Runtime
