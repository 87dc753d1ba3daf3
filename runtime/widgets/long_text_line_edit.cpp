// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/widgets/long_text_line_edit.h"

#include "runtime/widgets/edit_memory.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPaintEngine>
#include <QPainter>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextCharFormat>
#include <QTextLayout>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Runtime {

namespace {

// QLineEdit's own margins around the line of text, in pixels.
constexpr int horizontalMargin = 2;
constexpr int verticalMargin = 1;

// Glyphs this far beyond the edges of the box are drawn as well, so that a glyph cut by an edge
// is whole: in pixels, more than any glyph's ink reaches beyond its place.
constexpr qreal glyphMargin = 200;

// What the box's tooltip and a screen reader say of a name too long for it to show whole.
constexpr char partShownNotice[] =
    "El cuadro muestra solo la primera parte de este nombre: es demasiado largo para mostrarlo entero.";

// The farthest place Qt's text layout measures, in pixels, where the unselected text may reach.
constexpr int farthestX = std::numeric_limits<int>::max() / 256;

// The size of the flag on the cursor in a text of both directions.
constexpr qreal flagSize = 4;

// The keys that select, and those that move the cursor, and so drop a selection.
constexpr QKeySequence::StandardKey selectingKeys[] = {
    QKeySequence::SelectAll,       QKeySequence::SelectNextChar,     QKeySequence::SelectPreviousChar,
    QKeySequence::SelectNextWord,  QKeySequence::SelectPreviousWord, QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine, QKeySequence::SelectStartOfBlock, QKeySequence::SelectEndOfBlock,
};
constexpr QKeySequence::StandardKey cursorMovingKeys[] = {
    QKeySequence::MoveToNextChar,     QKeySequence::MoveToPreviousChar, QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord, QKeySequence::MoveToStartOfLine,  QKeySequence::MoveToEndOfLine,
    QKeySequence::MoveToStartOfBlock, QKeySequence::MoveToEndOfBlock,
};

// An edit asked of the box from outside its own events (an entry of its menu, a screen reader),
// sent to it as an event so that it takes the way every edit takes.
class EditRequest : public QEvent {
public:
    using Telling = LongTextLineEdit::Telling;
    static Type kind()
    {
        static const Type registered = Type(registerEventType());
        return registered;
    }
    const TextEdit &needed() const { return needed_; }
    Telling refusal() const { return refusal_; }
    virtual void make() = 0;

protected:
    EditRequest(const TextEdit &needed, Telling refusal) : QEvent(kind()), needed_(needed), refusal_(refusal) {}

private:
    TextEdit needed_;
    Telling refusal_;
};

template <typename Make>
class EditRequestOf final : public EditRequest {
public:
    EditRequestOf(const TextEdit &needed, Telling refusal, Make make)
        : EditRequest(needed, refusal), make_(std::move(make))
    {
    }
    void make() override { make_(); }

private:
    Make make_;
};

} // namespace

LongTextLineEdit::LongTextLineEdit(QWidget *parent) : QLineEdit(parent), internals_(this)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        ++textRevision_;
        keepTheLineMeasurable();
        invalidateLayout();
        // Qt's undo history is empty after the text was set: no earlier text can come back then.
        const bool undoable = isUndoAvailable() || isRedoAvailable();
        longestUndoable_ = undoable ? std::max(longestUndoable_, text().size()) : text().size();
    });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { invalidateCursor(); });
    connect(this, &QLineEdit::selectionChanged, this, [this] { invalidateCursor(); });
    internals_.onShownTextChange([this] { invalidateLayout(); });
    internals_.lineControl()->installEventFilter(this);
    setWrapping(false);
}

// The one way of every edit into Qt: an event is handed to Qt's box only once the memory of
// the edit it may make has been found free.
bool LongTextLineEdit::event(QEvent *event)
{
    // An event that reaches the box while it handles another finds it half changed.
    if (handling_ == 0)
        rememberGoodState();
    const std::optional<TextEdit> edit = editOf(event);
    if (edit && !memoryFor(*edit)) {
        const bool asked = event->type() == EditRequest::kind();
        refuse(edit->fetched > 0 ? Refused::Paste : Refused::Edit,
               asked ? static_cast<const EditRequest *>(event)->refusal() : Telling::AtOnce);
        event->accept();
        return true;
    }
    if (edit)
        setWrapping(edit->lengthAfter > WholeLine);
    ++handling_;
    const auto counted = qScopeGuard([this] { --handling_; });
    if (event->type() == EditRequest::kind()) {
        static_cast<EditRequest *>(event)->make();
        return true;
    }
    return QLineEdit::event(event);
}

template <typename Make>
void LongTextLineEdit::requestEdit(const TextEdit &needed, Make make, Telling refusal)
{
    EditRequestOf<Make> request(needed, refusal, std::move(make));
    QCoreApplication::sendEvent(this, &request);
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
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: return editOfMouse(static_cast<const QMouseEvent *>(event));
    default:
        if (event->type() == EditRequest::kind())
            return static_cast<const EditRequest *>(event)->needed();
        return std::nullopt;
    }
}

std::optional<TextEdit> LongTextLineEdit::editOfKey(const QKeyEvent *key) const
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
    if (changesTheSelection(key))
        return editToLength(length, 0);
    // Shift or Control alone, Tab, a function key: nothing in the box changes.
    return std::nullopt;
}

// A key that selects, or one that moves the cursor while text is selected, which drops the
// selection.
bool LongTextLineEdit::changesTheSelection(const QKeyEvent *key) const
{
    const auto matches = [key](QKeySequence::StandardKey standard) { return key->matches(standard); };
    return std::ranges::any_of(selectingKeys, matches)
           || (hasSelectedText() && std::ranges::any_of(cursorMovingKeys, matches));
}

// A press or a double click places the cursor and may select; a move selects only with the left
// button held, as Qt's box takes it; the middle button pastes the selection of the window system
// where there is one. The right button opens the menu, which is no edit.
std::optional<TextEdit> LongTextLineEdit::editOfMouse(const QMouseEvent *mouse) const
{
    switch (mouse->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (mouse->button() == Qt::RightButton)
            return std::nullopt;
        return editToLength(text().size(), 0);
    case QEvent::MouseMove:
        if (!(mouse->buttons() & Qt::LeftButton))
            return std::nullopt;
        return editToLength(text().size(), 0);
    case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection())
            return pasteEdit(QClipboard::Selection);
        return std::nullopt;
    default: return std::nullopt;
    }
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

void LongTextLineEdit::refuse(Refused what, Telling when)
{
    if (!refused_)
        return;
    if (when == Telling::AtOnce)
        refused_(what);
    else
        QMetaObject::invokeMethod(
            this, [this, what] { refused_(what); }, Qt::QueuedConnection);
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
        ++handling_;
        const auto counted = qScopeGuard([this] { --handling_; });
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

// The menu's entries that edit send their edit to the box, as the screen reader's do, to take the
// way of every edit. Qt's menu names none of its entries, so each is found by its own text.
void LongTextLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto reroute = [this, menu](const char *entry, auto needed, auto edit) {
        const QString entryText = QLineEdit::tr(entry);
        for (QAction *action : menu->actions()) {
            if (action->text().section(u'\t', 0, 0) != entryText)
                continue;
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this, needed, edit] { requestEdit(needed(), edit); });
        }
    };
    const auto undoing = [this] { return undoEdit(); };
    const auto removal = [this] { return editToLength(text().size(), selectionLength()); };
    const auto pasting = [this] { return pasteEdit(QClipboard::Clipboard); };
    const auto selecting = [this] { return editToLength(text().size(), 0); };
    reroute("&Undo", undoing, [this] { undo(); });
    reroute("&Redo", undoing, [this] { redo(); });
    reroute("Cu&t", removal, [this] { cut(); });
    reroute("&Paste", pasting, [this] { paste(); });
    reroute("Delete", removal, [this] { del(); });
    reroute("Select All", selecting, [this] { selectAll(); });
    menu->popup(event->globalPos());
}

void LongTextLineEdit::replaceText(int start, int end, const QString &text)
{
    const qsizetype length = this->text().size();
    const qsizetype from = std::clamp<qsizetype>(start, 0, length);
    const qsizetype to = std::clamp<qsizetype>(end, from, length);
    // The screen reader waits for the answer to its call: a message opened inside it would keep
    // the screen reader waiting, unable to read the message, until the user had closed it.
    requestEdit(
        TextEdit{length, length - (to - from) + text.size(), 0, 0},
        [this, from, to, &text] { setText(this->text().replace(from, to - from, text)); }, Telling::AfterTheAnswer);
}

// Qt's layout of the line measures in a 32-bit count of 64ths of a pixel, and ends a line that
// may wrap at a quarter of that (8,388,607 pixels, about a million characters), leaving the rest
// of the text unshown. A text of up to WholeLine characters is laid out without wrapping, so that
// it shows to its end; one wider than the count can hold is laid out again with wrapping. A longer
// text is laid out as Qt does, as far as a line reaches, because laying out all of it takes
// seconds; the box then shows only its first part and says so in its tooltip and to a screen
// reader.
void LongTextLineEdit::keepTheLineMeasurable()
{
    QTextLayout *layout = internals_.textLayout();
    const bool wraps = layout->textOption().wrapMode() != QTextOption::NoWrap;
    if (!wraps && (text().size() > WholeLine || !LaidOutLine(layout).fitsTheMeasure())) {
        setWrapping(true);
        internals_.layOutAgain();
    }
    const bool whole = layout->lineCount() > 0 && layout->lineAt(0).textLength() >= layout->text().size();
    if (wraps && whole)
        setWrapping(false);
    const QString notice = whole ? QString() : QString::fromUtf8(partShownNotice);
    if (toolTip() != notice) {
        setToolTip(notice);
        setAccessibleDescription(notice);
    }
}

void LongTextLineEdit::setWrapping(bool wrapping)
{
    QTextLayout *layout = internals_.textLayout();
    QTextOption option = layout->textOption();
    // Wrapping anywhere if need be: a word wider than the line would run past the count too.
    const QTextOption::WrapMode mode = wrapping ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap;
    if (option.wrapMode() == mode)
        return;
    option.setWrapMode(mode);
    layout->setTextOption(option);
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
    invalidateCursor();
}

// Every key the box takes, and every key let go, shows the cursor at once and starts its blink
// anew, as QLineEdit does, even a key that moves nothing (End at the end).
void LongTextLineEdit::keyPressEvent(QKeyEvent *event)
{
    QLineEdit::keyPressEvent(event);
    if (event->isAccepted())
        showCursor();
}

void LongTextLineEdit::keyReleaseEvent(QKeyEvent *event)
{
    QLineEdit::keyReleaseEvent(event);
    showCursor();
}

void LongTextLineEdit::showCursor()
{
    if (!cursorHidden_)
        return;
    cursorHidden_ = false;
    update(cursorArea_);
}

void LongTextLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    invalidateCursor();
}

// The pre-edit and its formats are laid out by Qt's line, which then says so
// (internals_.onShownTextChange); only whether the cursor shows is left to the box.
void LongTextLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    QLineEdit::inputMethodEvent(event);
    inputMethodHidesCursor_ = false;
    for (const QInputMethodEvent::Attribute &attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor)
            inputMethodHidesCursor_ = attribute.length == 0;
    }
}

void LongTextLineEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    // A larger font may make the text wider than Qt can measure.
    if (event->type() == QEvent::FontChange) {
        keepTheLineMeasurable();
        ++textRevision_;
    }
    invalidateLayout();
}

void LongTextLineEdit::paintEvent(QPaintEvent *event)
{
    if (!isLong())
        QLineEdit::paintEvent(event);
    else
        paintLongText();
}

// QLineEdit's paint for a box with no input mask or placeholder, less its whole-text work: the
// frame, the text where it shows, the selection and the cursor.
void LongTextLineEdit::paintLongText()
{
    QPainter p(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    p.setClipRect(contents);

    updateLaidOut();
    updateCursor();
    const Qt::Alignment alignment = QStyle::visualAlignment(laidOut_.direction, QFlag(this->alignment()));
    const QRect line = lineArea(contents, alignment);
    internals_.setVerticalScroll(line.y());
    const int scroll = horizontalScroll(line.width(), alignment);
    internals_.setHorizontalScroll(scroll);
    // Lowered or raised so that the baseline stays where the font puts it in any script.
    const QPoint topLeft = line.topLeft() - QPoint(scroll, internals_.ascent() - fontMetrics().ascent());
    updateGlyphsInView(scroll, line.width());

    p.setPen(palette().text().color());
    const QPainterPath selected = hasSelectedText() ? selectionArea(topLeft, contents) : QPainterPath();
    paintText(p, topLeft, contents, selected);
    paintCursor(p, topLeft, panel);
}

void LongTextLineEdit::updateLaidOut()
{
    if (laidOut_.revision == layoutRevision_)
        return;
    const LaidOutLine line(internals_.textLayout());
    laidOut_.runs = line.visualRuns();
    laidOut_.inkHeight = inkHeight(line);
    laidOut_.lineHeight = line.height();
    laidOut_.direction = internals_.layoutDirection();
    laidOut_.revision = layoutRevision_;
}

void LongTextLineEdit::updateCursor()
{
    if (cursor_.revision == revision_)
        return;
    const LaidOutLine line(internals_.textLayout());
    cursor_.exactX = internals_.cursorToX();
    cursor_.x = qRound(cursor_.exactX);
    cursor_.shape = line.cursorAt(internals_.drawnCursorPosition());
    cursor_.selected =
        hasSelectedText() ? line.selectedSpans(selectionStart(), selectionEnd()) : QList<LaidOutLine::Span>();
    cursor_.revision = revision_;
}

// While an input method composes, Qt measures the text with its pre-edit put at the end, in the
// box's font whatever the pre-edit's formats. Measured when nothing was composed, the text's ink
// less its last piece holds, and only that piece is measured again with the pre-edit after it; a
// text changed while composing is measured whole.
int LongTextLineEdit::inkHeight(const LaidOutLine &line)
{
    const QString preedit = internals_.preeditText();
    if (preedit.isEmpty()) {
        textInk_ = {textRevision_, line.ink()};
        return textInk_.ink.height;
    }
    const LaidOutLine::Ink &ink = textInk_.ink;
    if (textInk_.revision != textRevision_)
        return fontMetrics().boundingRect(text() + preedit).height();
    const QString lastPiece = text().mid(ink.lastItemStart);
    return std::max(ink.beforeLastItem, fontMetrics().boundingRect(lastPiece + preedit).height());
}

// The line of text in the box, as high as the font or as the text's ink if that is taller.
QRect LongTextLineEdit::lineArea(const QRect &contents, Qt::Alignment alignment) const
{
    const int height = std::max(laidOut_.inkHeight, fontMetrics().height());
    int top = contents.y() + (contents.height() - height + 1) / 2;
    if (alignment & Qt::AlignBottom)
        top = contents.y() + contents.height() - height - verticalMargin;
    else if (alignment & Qt::AlignTop)
        top = contents.y() + verticalMargin;
    return {contents.x() + horizontalMargin, top, contents.width() - 2 * horizontalMargin, height};
}

// QLineEdit's scrolling: a text that fits is aligned, one that does not keeps the cursor in view
// and moves as little as it can.
int LongTextLineEdit::horizontalScroll(int lineWidth, Qt::Alignment alignment) const
{
    const int cursor = cursor_.x;
    const int widthUsed = qRound(internals_.naturalTextWidth()) + 1;
    const int scroll = internals_.horizontalScroll();
    if (widthUsed <= lineWidth) {
        if (alignment & Qt::AlignRight)
            return widthUsed - lineWidth + 1;
        if (alignment & Qt::AlignHCenter)
            return (widthUsed - lineWidth) / 2;
        return 0;
    }
    if (cursor - scroll >= lineWidth)
        return cursor - lineWidth + 1;
    if (cursor - scroll < 0 && scroll < widthUsed)
        return cursor;
    if (widthUsed - scroll < lineWidth)
        return widthUsed - lineWidth + 1;
    return std::max(0, scroll);
}

void LongTextLineEdit::updateGlyphsInView(int scroll, int width)
{
    if (inView_.revision == layoutRevision_ && inView_.scroll == scroll && inView_.width == width)
        return;
    inView_.glyphs = LaidOutLine(internals_.textLayout())
                         .piecesBetween(laidOut_.runs, scroll - glyphMargin, scroll + width + glyphMargin);
    inView_.revision = layoutRevision_;
    inView_.scroll = scroll;
    inView_.width = width;
}

// The selection as Qt fills it: a rectangle for each piece of it, cut to the line and the box and
// widened to whole pixels.
QPainterPath LongTextLineEdit::selectionArea(QPoint topLeft, const QRect &contents) const
{
    // Qt also rounds the line's bottom up first: cut to the box and widened to whole pixels, each
    // piece comes out the same without it.
    QRectF line = internals_.textLayout()->lineAt(0).naturalTextRect().translated(topLeft);
    line &= QRectF(contents);
    QPainterPath area;
    area.setFillRule(Qt::WindingFill);
    for (const LaidOutLine::Span &span : cursor_.selected) {
        const QRectF piece = line & QRectF(topLeft.x() + span.x, topLeft.y(), span.width, laidOut_.lineHeight);
        area.addRect(piece.toAlignedRect());
    }
    return area;
}

// The selection is filled and its text drawn in the selection's colour, then the rest of the
// text in the text's colour; with a selection, as in Qt's own paint, no glyph reaches above or
// below the line.
void LongTextLineEdit::paintText(QPainter &p, QPoint topLeft, const QRect &contents, const QPainterPath &selected) const
{
    const LaidOutLine line(internals_.textLayout());
    const auto drawGlyphs = [&] { line.draw(p, topLeft, inView_.glyphs); };
    if (!hasSelectedText()) {
        drawGlyphs();
        return;
    }
    const QPalette pal = palette();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(pal.brush(QPalette::Highlight));
    p.drawPath(selected);
    p.restore();

    // The selected text in the selection's colour, over any colour and background of its own.
    QTextCharFormat selection;
    selection.setForeground(pal.highlightedText());
    selection.setBackground(QBrush());
    p.save();
    p.setClipPath(selected, Qt::IntersectClip);
    line.draw(p, topLeft, inView_.glyphs, &selection);
    p.restore();

    p.save();
    QRectF bounds = internals_.textLayout()->boundingRect().translated(topLeft);
    bounds.setRight(farthestX);
    // United and taken away as Qt does it.
    QPainterPath excluded;
    excluded += selected;
    QPainterPath unselected;
    unselected.addRect(bounds.intersected(QRectF(contents)));
    unselected -= excluded;
    p.setClipPath(unselected, Qt::IntersectClip);
    drawGlyphs();
    p.restore();
}

void LongTextLineEdit::paintCursor(QPainter &p, QPoint topLeft, const QStyleOptionFrame &panel)
{
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this);
    internals_.setCursorWidth(width);
    const LaidOutLine::Cursor &shape = cursor_.shape;
    const QPointF at(topLeft.x() + cursor_.exactX, topLeft.y() + shape.top);
    // Wide enough for the flag, which reaches half its size either side.
    cursorArea_ = QRectF(at.x() - flagSize, at.y() - 1, width + 2 * flagSize, shape.height + 2).toAlignedRect();
    if (!internals_.cursorVisible() || isReadOnly() || !internals_.cursorBlinkStatus() || cursorHidden_
        || inputMethodHidesCursor_)
        return;
    drawCursorBar(p, at, width, shape.height);
    // In a text of both directions the cursor shows which way the text runs where it stands.
    if (shape.flagged) {
        const qreal sign = shape.rightToLeft ? -1 : 1;
        const QPointF tip(at.x() + sign * flagSize / 2, at.y() + flagSize / 2);
        p.drawLine(QLineF(at, tip));
        p.drawLine(QLineF(QPointF(at.x(), at.y() + flagSize), tip));
    }
}

// As QTextLayout draws it: the colours under it inverted, one device pixel wide at least.
void LongTextLineEdit::drawCursorBar(QPainter &p, QPointF at, int width, qreal height)
{
    p.save();
    if (p.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
    if (!(p.renderHints() & QPainter::Antialiasing) && p.transform().type() > QTransform::TxTranslate)
        p.setRenderHint(QPainter::Antialiasing);
    const QTransform &device = p.deviceTransform();
    const qreal xScale = device.m11();
    if (device.type() != QTransform::TxScale || std::trunc(xScale) == xScale) {
        p.fillRect(QRectF(at.x(), at.y(), qreal(width), height), p.pen().brush());
    } else {
        QPen pen(p.pen().brush(), qRound(width * xScale), Qt::SolidLine, Qt::FlatCap);
        pen.setCosmetic(true);
        p.setPen(pen);
        const qreal center = at.x() + qreal(width) / 2;
        p.drawLine(QPointF(center, at.y()), QPointF(center, at.y() + height));
    }
    p.restore();
}

} // namespace Runtime
