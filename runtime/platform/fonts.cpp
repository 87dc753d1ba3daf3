// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// The form's faces on Linux, where fontconfig offers scalable faces only (Debian's refuses bitmap
// faces), so that every installed face draws every size and weight.
#include "runtime/platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace Runtime {

void substituteFormFaces()
{
    QFont::insertSubstitutions(windowFace(), {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QFont::insertSubstitutions(QStringLiteral("Small Fonts"),
                               {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans Narrow")});
}

// Qt given a face that is missing first has fontconfig sort every font for a fallback, which costs
// milliseconds of start-up for each such face before the substitutes are tried. An installed face
// has styles; Qt finds a face's styles by its name, without listing every installed face.
QString drawableFace(const QString &face, qreal, int)
{
    for (const QString &candidate : QStringList{face} + QFont::substitutes(face)) {
        if (!QFontDatabase::styles(candidate).isEmpty())
            return candidate;
    }
    return face;
}

// 8 pixels at 96 dpi: FreeType fits the faces' letters to whole pixels down to that size.
qreal smallestLegiblePoints()
{
    return 6;
}

} // namespace Runtime
