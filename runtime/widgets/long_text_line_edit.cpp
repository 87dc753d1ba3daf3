// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/widgets/long_text_line_edit.h"

#include "runtime/widgets/edit_memory.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace Runtime {

namespace {

// QLineEdit's own margin left and right of the line of text, in pixels.
constexpr int horizontalMargin = 2;

// Glyphs beyond the edges of the box are drawn as well, so that a glyph cut by an edge is whole.
constexpr int characterMargin = 64;

} // namespace

LongTextLineEdit::LongTextLineEdit(QWidget *parent) : QLineEdit(parent), internals_(this)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        changed();
        // Qt's undo history is empty after the text was set: no earlier text can come back then.
        const bool undoable = isUndoAvailable() || isRedoAvailable();
        longestUndoable_ = undoable ? std::max(longestUndoable_, text().size()) : text().size();
    });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { changed(); });
    connect(this, &QLineEdit::selectionChanged, this, [this] { changed(); });
    internals_.lineControl()->installEventFilter(this);
}

bool LongTextLineEdit::event(QEvent *event)
{
    // An event that reaches the box while it handles another finds it half changed.
    if (handling_ == 0)
        rememberGoodState();
    if (const std::optional<TextEdit> edit = editOf(event); edit && !memoryFor(*edit)) {
        refuse(edit->fetched > 0 ? Refused::Paste : Refused::Edit);
        event->accept();
        return true;
    }
    const Handling handling(handling_);
    return QLineEdit::event(event);
}

std::optional<TextEdit> LongTextLineEdit::editOf(const QEvent *event) const
{
    switch (event->type()) {
    case QEvent::KeyPress: return editOfKey(static_cast<const QKeyEvent *>(event));
    case QEvent::InputMethod: {
        const auto *input = static_cast<const QInputMethodEvent *>(event);
        TextEdit edit = editReplacingSelection(input->commitString().size() + input->preeditString().size());
        edit.changed += input->replacementLength();
        return edit;
    }
    case QEvent::Drop: {
        const QMimeData *data = static_cast<const QDropEvent *>(event)->mimeData();
        const qsizetype dropped = data && data->hasText() ? data->text().size() : 0;
        return editReplacingSelection(dropped, dropped);
    }
    case QEvent::MouseButtonRelease:
        // A middle click pastes the X11 selection.
        if (static_cast<const QMouseEvent *>(event)->button() == Qt::MiddleButton && !isReadOnly()) {
            return pasteEdit(QClipboard::Selection);
        }
        return std::nullopt;
    // A click, a double click or a drag moves the cursor or the selection, and a selection lays
    // the whole text out again.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: return editToLength(text().size(), 0);
    default: return std::nullopt;
    }
}

TextEdit LongTextLineEdit::editOfKey(const QKeyEvent *key) const
{
    const qsizetype length = text().size();
    const qsizetype selected = selectionLength();
    if (key->matches(QKeySequence::Paste))
        return pasteEdit(QClipboard::Clipboard);
    if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo))
        return undoEdit();
    if (key->matches(QKeySequence::DeleteEndOfLine))
        return editToLength(length, std::max(selected, length - cursorPosition()));
    if (key->matches(QKeySequence::DeleteStartOfWord) || key->matches(QKeySequence::DeleteEndOfWord)
        || key->matches(QKeySequence::DeleteCompleteLine) || key->matches(QKeySequence::Cut))
        return editToLength(length, length);
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete)
        return editToLength(length, std::max<qsizetype>(selected, 2));
    if (!key->text().isEmpty() && key->text().front().isPrint())
        return editReplacingSelection(key->text().size());
    // A key that moves the cursor, or the selection with Shift, which lays the text out again.
    return editToLength(length, 0);
}

TextEdit LongTextLineEdit::pasteEdit(QClipboard::Mode mode) const
{
    const qsizetype pasted = QGuiApplication::clipboard()->text(mode).size();
    return editReplacingSelection(pasted, pasted);
}

TextEdit LongTextLineEdit::undoEdit() const
{
    return editToLength(std::max(text().size(), longestUndoable_), 0);
}

TextEdit LongTextLineEdit::editReplacingSelection(qsizetype inserted, qsizetype fetched) const
{
    const qsizetype length = text().size();
    const qsizetype selected = selectionLength();
    return {length, length - selected + inserted, selected + inserted, fetched};
}

TextEdit LongTextLineEdit::editToLength(qsizetype lengthAfter, qsizetype changed) const
{
    return {text().size(), lengthAfter, changed, 0};
}

bool LongTextLineEdit::memoryFor(const TextEdit &edit) const
{
    return memoryAvailable(memoryForEdit(edit, internals_.history()));
}

void LongTextLineEdit::refuse(Refused what)
{
    if (refused_)
        refused_(what);
}

void LongTextLineEdit::rememberGoodState()
{
    good_.text = text();
    good_.cursor = cursorPosition();
    good_.selectionStart = selectionStart();
    good_.selectionLength = selectionLength();
}

bool LongTextLineEdit::restoreLastGoodState() noexcept
{
    try {
        // The events that setting the text sends to the box must not take this for a good state.
        const Handling handling(handling_);
        const GoodState good = good_;
        // Setting the text lays it out anew from nothing, whatever Qt left half made.
        setText(good.text);
        if (good.selectionStart < 0)
            setCursorPosition(good.cursor);
        else if (good.cursor == good.selectionStart)
            setSelection(good.selectionStart + int(good.selectionLength), -int(good.selectionLength));
        else
            setSelection(good.selectionStart, int(good.selectionLength));
        update();
        return true;
    } catch (...) {
        return false;
    }
}

// The menu's editing entries ask for the memory of their edit first, as their keys do.
void LongTextLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto guard = [this, menu](const char *name, Refused what, auto needed, auto edit) {
        QAction *action = menu->findChild<QAction *>(QLatin1String(name));
        if (!action)
            return;
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this, what, needed, edit] {
            if (!memoryFor(needed())) {
                refuse(what);
                return;
            }
            rememberGoodState();
            const Handling handling(handling_);
            edit();
        });
    };
    const auto undoing = [this] { return undoEdit(); };
    const auto removal = [this] { return editToLength(text().size(), selectionLength()); };
    const auto pasting = [this] { return pasteEdit(QClipboard::Clipboard); };
    guard("edit-undo", Refused::Edit, undoing, [this] { undo(); });
    guard("edit-redo", Refused::Edit, undoing, [this] { redo(); });
    guard("edit-cut", Refused::Edit, removal, [this] { cut(); });
    guard("edit-paste", Refused::Paste, pasting, [this] { paste(); });
    guard("edit-delete", Refused::Edit, removal, [this] { del(); });
    menu->popup(event->globalPos());
}

bool LongTextLineEdit::isLong() const
{
    return text().size() > LongText;
}

// With a long text the cursor's blink is taken here and only the cursor is repainted; the box's
// other timers (a triple click, a held Delete) stay Qt's.
bool LongTextLineEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Timer || !isLong()
        || !internals_.isBlinkTimer(static_cast<QTimerEvent *>(event)->timerId()))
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
    QTextLayout *layout = internals_.textLayout();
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
    const int vscroll = r.y() + (r.height() - fmHeight + 1) / 2;
    internals_.setVerticalScroll(vscroll);
    const QRect lineRect(r.x() + horizontalMargin, vscroll, r.width() - 2 * horizontalMargin, fmHeight);

    if (cursor_.revision != revision_) {
        cursor_.exactX = internals_.cursorToX();
        cursor_.x = qRound(cursor_.exactX);
        cursor_.selectionStartX = hasSelectedText() ? qRound(internals_.cursorToX(selectionStart())) : 0;
        cursor_.selectionEndX = hasSelectedText() ? qRound(internals_.cursorToX(selectionEnd())) : 0;
        cursor_.revision = revision_;
    }
    const int cix = cursor_.x;

    // The same scrolling as QLineEdit's: keep the cursor in view, move as little as possible.
    const int widthUsed = qRound(internals_.naturalTextWidth()) + 1;
    int hscroll = internals_.horizontalScroll();
    if (widthUsed <= lineRect.width())
        hscroll = 0;
    else if (cix - hscroll >= lineRect.width())
        hscroll = cix - lineRect.width() + 1;
    else if (cix - hscroll < 0 && hscroll < widthUsed)
        hscroll = cix;
    else if (widthUsed - hscroll < lineRect.width())
        hscroll = widthUsed - lineRect.width() + 1;
    else
        hscroll = std::max(0, hscroll);
    internals_.setHorizontalScroll(hscroll);

    const QPoint topLeft = lineRect.topLeft() - QPoint(hscroll, internals_.ascent() - fm.ascent());

    if (inView_.revision != revision_ || inView_.scroll != hscroll || inView_.width != lineRect.width()) {
        const int left = internals_.xToPos(hscroll);
        const int right = internals_.xToPos(hscroll + lineRect.width());
        const int from = std::max(0, std::min(left, right) - characterMargin);
        const int to = std::max(left, right) + characterMargin;
        inView_.glyphs = layout->glyphRuns(from, to - from);
        inView_.revision = revision_;
        inView_.scroll = hscroll;
        inView_.width = lineRect.width();
    }

    // Each glyph is drawn once, in the colour of the selection where it is selected; with a
    // selection, as in Qt's own paint, no glyph reaches above or below the line.
    QRect selected;
    if (hasSelectedText()) {
        const int x1 = std::min(cursor_.selectionStartX, cursor_.selectionEndX);
        const int x2 = std::max(cursor_.selectionStartX, cursor_.selectionEndX);
        selected = QRect(topLeft.x() + x1, topLeft.y(), x2 - x1, qCeil(line.height())).intersected(r);
    }
    const QRect lineRows = QRect(r.left(), topLeft.y(), r.width(), qCeil(line.height())).intersected(r);
    p.save();
    if (hasSelectedText())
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
    internals_.setCursorWidth(cursorWidth);
    const qreal cursorHeight = line.ascent() + line.descent();
    cursorArea_ = QRect(topLeft.x() + cix - 1, topLeft.y() - 1, cursorWidth + 3, qCeil(cursorHeight) + 2);
    if (internals_.cursorVisible() && !isReadOnly() && internals_.cursorBlinkStatus() && !cursorHidden_)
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
