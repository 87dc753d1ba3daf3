// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/widgets/long_text_accessible.h"

#include "runtime/widgets/line_edit_internals.h"
#include "runtime/widgets/long_text_line_edit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QRect>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <utility>

namespace Runtime {

namespace {

// The box's text, or a stretch of it, given to Qt's own boundary rules as if it were the whole text.
class TextStretch : public QAccessibleTextInterface {
public:
    // The stretch holds its own string, so it stays valid whatever happens to the box's text while
    // the rules run.
    explicit TextStretch(QString text) : text_(std::move(text)) {}

    // Offsets count from the start of the stretch, not of the box's text; textNear shifts them
    // back.
    QString text(int startOffset, int endOffset) const override
    {
        return text_.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(text_.size()); }

    // The boundary rules read nothing but the text.
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    // From here on the members exist because the interface declares them pure virtual. They answer
    // as for a text with no selection, no formats and the caret at 0.
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QString text_;
};

// Where a stretch may begin or end without cutting a character in two.
int atCharacter(const QString &text, int position)
{
    // An emoji takes two UTF-16 units: in "a" followed by one, position 2 falls between its halves
    // and becomes 1. The bounds checks come first, so 0 and the text's size are returned as they
    // are, without reading outside the string.
    if (position > 0 && position < text.size() && text.at(position).isLowSurrogate()
        && text.at(position - 1).isHighSurrogate())
        return position - 1;
    return position;
}

// The word or sentence at an offset, found by the same rules as Qt's own line edit and with the
// same answers, except where Qt's search never returns and the program would freeze with it. At
// the end of the text, where no item starts, the item is the one that ends there: the word just
// typed when the caret stands after it, as Qt answers there itself when the text ends in spaces
// (with those spaces). At the start of a text that begins with no word (" ", "¿Ana?"), the item is
// the run of spaces or marks that begins it, as Qt answers one character further into that run.
QString itemAt(const QString &text, int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
               int *endOffset)
{
    *startOffset = *endOffset = -1;
    if (text.isEmpty() || offset < 0 || offset > text.size())
        return {};
    constexpr auto itemEdge = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
    QTextBoundaryFinder finder(
        boundaryType == QAccessible::WordBoundary ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Sentence, text);
    finder.setPosition(offset);
    if (offset == text.size())
        finder.toPreviousBoundary();
    while (finder.position() > 0 && !(finder.boundaryReasons() & itemEdge))
        finder.toPreviousBoundary();
    *startOffset = int(finder.position());
    // The start is before the end, so this search stops at the end at the latest.
    while (finder.toNextBoundary() < text.size() && !(finder.boundaryReasons() & itemEdge)) {}
    *endOffset = int(finder.position());
    return text.mid(*startOffset, *endOffset - *startOffset);
}

// Qt passes a class name as well, but the cast alone decides, so subclasses of the box are served
// too. Null leaves the object to Qt's other factories.
QAccessibleInterface *longTextInterface(const QString &, QObject *object)
{
    if (auto *box = dynamic_cast<LongTextLineEdit *>(object))
        return new LongTextAccessible(box);
    return nullptr;
}

} // namespace

LongTextAccessible::LongTextAccessible(LongTextLineEdit *box) : QAccessibleWidget(box, QAccessible::EditableText)
{
    // These are matched by signature text, so they have to be spelled as QLineEdit declares them.
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

void LongTextAccessible::install()
{
    QAccessible::installFactory(longTextInterface);
}

QLineEdit *LongTextAccessible::box() const
{
    // The cast holds because the constructor accepts nothing but a LongTextLineEdit.
    return static_cast<QLineEdit *>(widget());
}

// The box shows its text as it is: no password echo, no validator, no placeholder.
QString LongTextAccessible::text(QAccessible::Text t) const
{
    // Name and description take the base class's path, which is how the notice the box sets as its
    // accessible description reaches a screen reader.
    if (t == QAccessible::Value)
        return box()->text();
    return QAccessibleWidget::text(t);
}

// A screen reader's edits take the box's own way for edits, which makes each only once its
// memory is found free.
void LongTextAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t == QAccessible::Value)
        static_cast<LongTextLineEdit *>(widget())->replaceText(0, characterCount(), text);
    else
        QAccessibleWidget::setText(t, text);
}

QAccessible::State LongTextAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (box()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    state.selectableText = true;
    return state;
}

void *LongTextAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // Each interface is a separate base at its own address, and the caller casts the void pointer
    // straight back. The static_cast must therefore pick the base first; returning plain this
    // would hand over the wrong address.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

void LongTextAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, index 0. With none, or for another index, the range
    // stays 0 to 0.
    if (selectionIndex == 0 && box()->hasSelectedText()) {
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
}

int LongTextAccessible::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void LongTextAccessible::addSelection(int startOffset, int endOffset)
{
    // With room for one selection, adding one replaces what was selected.
    setSelection(0, startOffset, endOffset);
}

void LongTextAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void LongTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit takes a start and a length. Offsets 8 and 3 give length -5, which selects 3 to 8
    // with the caret at 3.
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int LongTextAccessible::cursorPosition() const
{
    return box()->cursorPosition();
}

void LongTextAccessible::setCursorPosition(int position)
{
    box()->setCursorPosition(position);
}

QString LongTextAccessible::text(int startOffset, int endOffset) const
{
    // QString::mid reads a negative length as "to the end", so without this check a reversed range
    // would return the rest of the text.
    if (startOffset > endOffset)
        return {};
    return box()->text().mid(startOffset, endOffset - startOffset);
}

QString LongTextAccessible::textNear(Side side, int offset, QAccessible::TextBoundaryType boundaryType,
                                     int *startOffset, int *endOffset) const
{
    const QString whole = box()->text();
    // -2 asks at the caret, -1 at the end.
    if (offset == -2)
        offset = cursorPosition();
    else if (offset == -1)
        offset = int(whole.size());
    // Lines and paragraphs of a one-line box are its whole text.
    const bool local = boundaryType == QAccessible::CharBoundary || boundaryType == QAccessible::WordBoundary
                       || boundaryType == QAccessible::SentenceBoundary;
    int from = 0;
    QString searched = whole;
    if (local && whole.size() > LongTextLineEdit::LongText) {
        from = atCharacter(whole, std::max(0, offset - Margin));
        const int to = atCharacter(whole, int(std::min<qsizetype>(whole.size(), qsizetype(offset) + Margin)));
        offset -= from;
        searched = whole.mid(from, to - from);
    }
    const TextStretch rules(searched);
    QString found;
    switch (side) {
    case Side::Before:
        found = rules.QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
        break;
    case Side::At:
        if (boundaryType == QAccessible::WordBoundary || boundaryType == QAccessible::SentenceBoundary)
            found = itemAt(searched, offset, boundaryType, startOffset, endOffset);
        else
            found = rules.QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
        break;
    case Side::After:
        found = rules.QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
        break;
    }
    // Nothing found in a stretch that begins inside the text is said with -1 at both ends, as Qt says
    // that nothing was found: an end counted from the stretch's start would point into the text
    // before the stretch, as if something had been found there.
    if (*startOffset < 0 || *endOffset < 0) {
        if (from > 0)
            *startOffset = *endOffset = -1;
        return found;
    }
    *startOffset += from;
    *endOffset += from;
    return found;
}

QString LongTextAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                             int *endOffset) const
{
    return textNear(Side::Before, offset, boundaryType, startOffset, endOffset);
}

QString LongTextAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                            int *endOffset) const
{
    return textNear(Side::After, offset, boundaryType, startOffset, endOffset);
}

QString LongTextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                         int *endOffset) const
{
    return textNear(Side::At, offset, boundaryType, startOffset, endOffset);
}

int LongTextAccessible::characterCount() const
{
    return int(box()->text().size());
}

QRect LongTextAccessible::characterRect(int offset) const
{
    const QString character = text(offset, offset + 1);
    // At the end of the text there is no character to measure, so the caret's place there has an
    // empty rectangle.
    if (character.isEmpty())
        return {};
    const int x = int(LineEditInternals(box()).cursorToX(offset));
    const QFontMetrics metrics(box()->font());
    QRect rect(x, box()->textMargins().top(), metrics.horizontalAdvance(character), metrics.height());
    // The rectangle is built in the box's coordinates, while accessibility uses the screen's;
    // offsetAtPoint maps the opposite way.
    rect.moveTo(box()->mapToGlobal(rect.topLeft()));
    return rect;
}

int LongTextAccessible::offsetAtPoint(const QPoint &point) const
{
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void LongTextAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The view follows the caret, so the order matters: the caret ends at startIndex, and the
    // start of the range is what is kept in view.
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

QString LongTextAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // The box's text has no formats.
    *startOffset = *endOffset = offset;
    return {};
}

void LongTextAccessible::deleteText(int startOffset, int endOffset)
{
    static_cast<LongTextLineEdit *>(widget())->replaceText(startOffset, endOffset, QString());
}

void LongTextAccessible::insertText(int offset, const QString &text)
{
    static_cast<LongTextLineEdit *>(widget())->replaceText(offset, offset, text);
}

void LongTextAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    static_cast<LongTextLineEdit *>(widget())->replaceText(startOffset, endOffset, text);
}

} // namespace Runtime
