// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// The form's faces on Windows. Windows still has the bitmap faces "MS Sans Serif" and "Small
// Fonts", which it draws only at the sizes they hold, in their one weight, at the screen's
// resolution: a 12-point bold banner in Small Fonts comes out 9 pixels high and thin, and captions
// in a bitmap face larger than asked are cut. Such a face is taken only where it holds the size
// and weight asked for; else its scalable stand-in.
#include "runtime/platform/fonts.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

#include <windows.h>

#include <string>

namespace Runtime {

void substituteFormFaces()
{
    // Windows itself draws "MS Sans Serif" in its TrueType "Microsoft Sans Serif", of the same
    // metrics, for programs that ask for it by name. Wine has neither: there Liberation Sans, of
    // the metrics of Arial, as on Linux, or Wine's own Tahoma.
    QFont::insertSubstitutions(windowFace(), {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                                              QStringLiteral("Tahoma"), QStringLiteral("Arial")});
    // A narrow face first, as Small Fonts is narrow, where one is installed; else Arial, which
    // every Windows has, or Tahoma under Wine. Each draws the banner's capitals 12 points high
    // within its label.
    QFont::insertSubstitutions(QStringLiteral("Small Fonts"),
                               {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans Narrow"),
                                QStringLiteral("Arial"), QStringLiteral("Tahoma")});
}

namespace {

// What the search of one face's fonts asks and finds.
struct Search {
    double pixels = 0; // the height of its letters, in pixels of the screen
    LONG weight = FW_NORMAL;
    bool drawable = false;
};

// Called once for each font of the face: a scalable font once for each style, a bitmap font once
// for each size and weight it holds. The height asked of a font is that of its letters, the cell
// without the leading inside it.
int CALLBACK considerFont(const LOGFONTW *, const TEXTMETRICW *metrics, DWORD type, LPARAM search)
{
    auto &asked = *reinterpret_cast<Search *>(search);
    const bool bitmap = type & RASTER_FONTTYPE;
    const bool holdsTheSize = metrics->tmHeight - metrics->tmInternalLeading == asked.pixels;
    const bool holdsTheWeight = metrics->tmWeight == asked.weight;
    if (!bitmap || (holdsTheSize && holdsTheWeight))
        asked.drawable = true;
    // Zero ends the search.
    return asked.drawable ? 0 : 1;
}

// Whether Windows has the face, and draws it at that size and weight on the screen.
bool drawsAt(const QString &face, double pixels, int weight)
{
    LOGFONTW asked{};
    // The form's faces are Western.
    asked.lfCharSet = ANSI_CHARSET;
    const std::wstring name = face.left(LF_FACESIZE - 1).toStdWString();
    name.copy(asked.lfFaceName, name.size());
    Search search{pixels, weight};
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &asked, considerFont, reinterpret_cast<LPARAM>(&search), 0);
    ReleaseDC(nullptr, screen);
    return search.drawable;
}

} // namespace

QString drawableFace(const QString &face, qreal points, int weight)
{
    // Qt draws a font of so many points at that many 72nds of the screen's resolution, in the
    // screen's own pixels.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal dotsPerInch = screen ? screen->logicalDotsPerInchY() * screen->devicePixelRatio() : 96;
    const double pixels = points * dotsPerInch / 72;
    for (const QString &candidate : QStringList{face} + QFont::substitutes(face)) {
        if (drawsAt(candidate, pixels, weight))
            return candidate;
    }
    return face;
}

// 9 pixels at 96 dpi. Windows draws a face at a whole number of pixels, and smaller than 9 it draws
// Liberation Sans, the stand-in under Wine, as the face's own table of sizes asks: not fitted to
// the pixels, in a faint grey.
qreal smallestLegiblePoints()
{
    return 6.75;
}

} // namespace Runtime
