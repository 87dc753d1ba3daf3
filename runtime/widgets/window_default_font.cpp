// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/widgets/window_default_font.h"

#include "runtime/core/clock.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>

namespace Runtime {

namespace {

// Every hour, with minutes and seconds of each digit, so that the words for morning and
// afternoon, the hour's own sign where a locale writes one, and the widest digits all appear.
QStringList timesOfDay()
{
    QStringList texts;
    for (int hour = 0; hour < 24; ++hour) {
        for (int digit = 0; digit < 10; ++digit)
            texts << timeText(TimeOfDay{hour, digit * 11 % 60, digit * 11 % 60});
    }
    return texts;
}

qreal widestAdvance(const QFont &font, const QStringList &texts)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString &text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

} // namespace

QFont windowDefaultFont(const QString &face, int timeOfDayWidth)
{
    constexpr qreal latinSize = 7.5;
    constexpr qreal smallestSize = 5;
    QFont font(face);
    font.setPointSizeF(latinSize);
    if (timeOfDayWidth <= 0)
        return font;
    const QStringList texts = timesOfDay();
    while (font.pointSizeF() > smallestSize && widestAdvance(font, texts) > timeOfDayWidth)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    return font;
}

} // namespace Runtime
