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

qreal widestAdvance(const QFontMetricsF &metrics, const QStringList &texts)
{
    qreal widest = 0;
    for (const QString &text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

// The value of the digit that makes a time widest, among `count` digits in the place that
// `time` writes with the digit: a minute's tens go up to 5, its units up to 9.
int widestDigit(const QFontMetricsF &metrics, int count, TimeOfDay (*time)(int digit))
{
    int widest = 0;
    qreal widestWidth = -1;
    for (int digit = 0; digit < count; ++digit) {
        const qreal advance = metrics.horizontalAdvance(localeTimeText(time(digit)));
        if (advance > widestWidth) {
            widest = digit;
            widestWidth = advance;
        }
    }
    return widest;
}

// The texts among which the widest time of day lies: every hour, for the words for morning and
// afternoon and the hour's own sign where a locale writes one, each with the minutes and seconds
// written in the widest digits of the locale's own signs, found first.
QStringList widestTimesOfDay(const QFontMetricsF &metrics)
{
    const int tens = widestDigit(metrics, 6, [](int digit) { return TimeOfDay{0, 0, digit * 10}; });
    const int units = widestDigit(metrics, 10, [](int digit) { return TimeOfDay{0, 0, digit}; });
    const int minute = tens * 10 + units;
    QStringList texts;
    for (int hour = 0; hour < 24; ++hour)
        texts << localeTimeText(TimeOfDay{hour, minute, minute});
    return texts;
}

} // namespace

QFont windowDefaultFont(const FaceAtSize &faceAt, int timeOfDayRoom, qreal smallestLegible)
{
    constexpr qreal latinSize = 7.5;
    const auto sized = [&](qreal points) {
        QFont font(faceAt(points));
        font.setPointSizeF(points);
        return font;
    };
    QFont font = sized(latinSize);
    if (timeOfDayRoom <= 0)
        return font;
    const QStringList texts = widestTimesOfDay(QFontMetricsF(font));
    while (font.pointSizeF() > smallestLegible && widestAdvance(QFontMetricsF(font), texts) > timeOfDayRoom)
        font = sized(font.pointSizeF() - 0.25);
    return font;
}

} // namespace Runtime
