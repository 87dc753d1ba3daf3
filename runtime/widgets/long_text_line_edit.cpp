// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/widgets/long_text_line_edit.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

// The scroll offset that QLineEdit's mouse and input-method handling read is kept in its private
// part; the paint below keeps it up to date exactly as QLineEdit's own paint does.
#include <QtWidgets/private/qlineedit_p.h>
#include <QtWidgets/private/qwidgetlinecontrol_p.h>

#include <algorithm>
#include <cmath>

namespace Runtime {

namespace {

// QLineEdit's own margin left and right of the line of text, in pixels.
constexpr int horizontalMargin = 2;

// Glyphs beyond the edges of the box are drawn as well, so that a glyph cut by an edge is whole.
constexpr int characterMargin = 64;

} // namespace

LongTextLineEdit::LongTextLineEdit(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { changed(); });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { changed(); });
    connect(this, &QLineEdit::selectionChanged, this, [this] { changed(); });
    QLineEditPrivate::get(this)->control->installEventFilter(this);
}

bool LongTextLineEdit::isLong() const
{
    return text().size() > LongText;
}

// The box's control gets no timer but its cursor's blink (this box has no password echo and no
// keypad navigation). With a long text the blink is taken here and only the cursor is repainted.
bool LongTextLineEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Timer || !isLong())
        return QLineEdit::eventFilter(watched, event);
    cursorHidden_ = !cursorHidden_;
    update(cursorArea_);
    return true;
}

void LongTextLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    changed();
}

void LongTextLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    changed();
}

void LongTextLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    QLineEdit::inputMethodEvent(event);
    changed();
}

void LongTextLineEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    changed();
}

void LongTextLineEdit::paintEvent(QPaintEvent *event)
{
    if (!isLong())
        QLineEdit::paintEvent(event);
    else
        paintLongText();
}

// QLineEdit's paint for a left-aligned box with no input mask, less its whole-text work.
void LongTextLineEdit::paintLongText()
{
    QLineEditPrivate *d = QLineEditPrivate::get(this);
    QWidgetLineControl *control = d->control;
    QTextLayout *layout = control->textLayout();
    const QTextLine line = layout->lineAt(0);

    QPainter p(this);
    const QPalette pal = palette();
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    r = r.marginsRemoved(textMargins());
    p.setClipRect(r);

    // The font's height, where Qt measures the ink of the whole text for it: a name's tallest glyph
    // would lower the line by a pixel at most.
    const QFontMetrics fm = fontMetrics();
    const int fmHeight = fm.height();
    d->vscroll = r.y() + (r.height() - fmHeight + 1) / 2;
    const QRect lineRect(r.x() + horizontalMargin, d->vscroll, r.width() - 2 * horizontalMargin, fmHeight);

    if (cursor_.revision != revision_) {
        cursor_.exactX = control->cursorToX();
        cursor_.x = qRound(cursor_.exactX);
        cursor_.selectionStartX =
            control->hasSelectedText() ? qRound(control->cursorToX(control->selectionStart())) : 0;
        cursor_.selectionEndX = control->hasSelectedText() ? qRound(control->cursorToX(control->selectionEnd())) : 0;
        cursor_.revision = revision_;
    }
    const int cix = cursor_.x;

    // The same scrolling as QLineEdit's: keep the cursor in view, move as little as possible.
    const int widthUsed = qRound(control->naturalTextWidth()) + 1;
    if (widthUsed <= lineRect.width())
        d->hscroll = 0;
    else if (cix - d->hscroll >= lineRect.width())
        d->hscroll = cix - lineRect.width() + 1;
    else if (cix - d->hscroll < 0 && d->hscroll < widthUsed)
        d->hscroll = cix;
    else if (widthUsed - d->hscroll < lineRect.width())
        d->hscroll = widthUsed - lineRect.width() + 1;
    else
        d->hscroll = std::max(0, d->hscroll);

    const QPoint topLeft = lineRect.topLeft() - QPoint(d->hscroll, control->ascent() - fm.ascent());

    if (inView_.revision != revision_ || inView_.scroll != d->hscroll || inView_.width != lineRect.width()) {
        const int left = control->xToPos(d->hscroll);
        const int right = control->xToPos(d->hscroll + lineRect.width());
        const int from = std::max(0, std::min(left, right) - characterMargin);
        const int to = std::max(left, right) + characterMargin;
        inView_.glyphs = layout->glyphRuns(from, to - from);
        inView_.revision = revision_;
        inView_.scroll = d->hscroll;
        inView_.width = lineRect.width();
    }

    // Each glyph is drawn once, in the colour of the selection where it is selected; with a
    // selection, as in Qt's own paint, no glyph reaches above or below the line.
    QRect selected;
    if (control->hasSelectedText()) {
        const int x1 = std::min(cursor_.selectionStartX, cursor_.selectionEndX);
        const int x2 = std::max(cursor_.selectionStartX, cursor_.selectionEndX);
        selected = QRect(topLeft.x() + x1, topLeft.y(), x2 - x1, qCeil(line.height())).intersected(r);
    }
    const QRect lineRows = QRect(r.left(), topLeft.y(), r.width(), qCeil(line.height())).intersected(r);
    p.save();
    if (control->hasSelectedText())
        p.setClipRegion(QRegion(lineRows).subtracted(selected));
    p.setPen(pal.text().color());
    for (const QGlyphRun &glyphs : std::as_const(inView_.glyphs))
        p.drawGlyphRun(topLeft, glyphs);
    p.restore();
    if (!selected.isEmpty()) {
        p.save();
        p.fillRect(selected, pal.brush(QPalette::Highlight));
        p.setClipRect(selected);
        p.setPen(pal.highlightedText().color());
        for (const QGlyphRun &glyphs : std::as_const(inView_.glyphs))
            p.drawGlyphRun(topLeft, glyphs);
        p.restore();
    }

    const int cursorWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this);
    control->setCursorWidth(cursorWidth);
    const qreal cursorHeight = line.ascent() + line.descent();
    cursorArea_ = QRect(topLeft.x() + cix - 1, topLeft.y() - 1, cursorWidth + 3, qCeil(cursorHeight) + 2);
    if (d->cursorVisible && !isReadOnly() && control->cursorBlinkStatus() && !cursorHidden_)
        drawCursor(p, QPointF(topLeft.x() + cursor_.exactX, topLeft.y()), cursorWidth, cursorHeight);
}

// As QTextLayout draws it: the colours under it inverted, one device pixel wide at least.
void LongTextLineEdit::drawCursor(QPainter &p, QPointF at, int width, qreal height)
{
    p.save();
    if (p.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
    const QTransform &device = p.deviceTransform();
    const qreal xScale = device.m11();
    if (device.type() != QTransform::TxScale || std::trunc(xScale) == xScale) {
        p.fillRect(QRectF(at.x(), at.y(), qreal(width), height), p.pen().brush());
    } else {
        QPen pen(p.pen().brush(), qRound(width * xScale), Qt::SolidLine, Qt::FlatCap);
        pen.setCosmetic(true);
        p.setPen(pen);
        const qreal center = at.x() + qreal(width) / 2;
        p.drawLine(QPointF(center, at.y()), QPointF(center, qCeil(at.y() + height)));
    }
    p.restore();
}

} // namespace Runtime
