// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/widgets/whole_frame_style.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include <cmath>

namespace Runtime {

namespace {

// At a fractional scale a control covers a fractional number of screen pixels, and the screen
// shows the pixels it covers by half or more. The style draws the list's frame one logical pixel
// wide, with its last line on the list's last logical pixel; at 1.25 and 1.75 the screen rounds
// that line onto the pixels of the list's contents, which cover it: the list showed no bottom
// line. The frame is drawn stretched, by less than one screen pixel, so that its last lines fall
// on the pixel right after the contents, the last one the list shows. A line that already falls
// on a whole pixel, as at whole scales, stays where the style puts it.
class WholeFrameStyle : public QProxyStyle {
public:
    // How much to stretch a frame along one axis, from its first line's screen position, so that
    // its last line, now at `last`, lands on the middle of the first screen pixel after its
    // contents, which is the last one shown. A line already on a whole pixel stays where it is.
    static qreal stretch(qreal first, qreal last)
    {
        if (last == std::floor(last) || last <= first)
            return 1.0;
        return (std::round(last) + 0.5 - first) / (last - first);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element != PE_Frame || !qobject_cast<const QAbstractScrollArea *>(widget) || option->rect.width() < 2
            || option->rect.height() < 2) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QRect &rect = option->rect;
        const QTransform toScreen = painter->deviceTransform();
        const QPointF first = toScreen.map(QPointF(rect.topLeft()));
        const QPointF last = toScreen.map(QPointF(rect.bottomRight()));
        painter->save();
        painter->translate(rect.topLeft());
        painter->scale(stretch(first.x(), last.x()), stretch(first.y(), last.y()));
        painter->translate(-rect.topLeft());
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        painter->restore();
    }
};

} // namespace

void drawFramesWhole()
{
    QApplication::setStyle(new WholeFrameStyle);
}

} // namespace Runtime
