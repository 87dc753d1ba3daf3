// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/widgets/long_text_accessible.h"

#include "runtime/widgets/line_edit_internals.h"
#include "runtime/widgets/long_text_line_edit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QRect>

#include <algorithm>
#include <optional>
#include <utility>

namespace Runtime {

namespace {

// A stretch of the box's text, given to Qt's own boundary rules as if it were the whole text.
class TextStretch : public QAccessibleTextInterface {
public:
    explicit TextStretch(QString text) : text_(std::move(text)) {}

    QString text(int startOffset, int endOffset) const override
    {
        return text_.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(text_.size()); }

    // The boundary rules read nothing but the text.
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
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
    if (position > 0 && position < text.size() && text.at(position).isLowSurrogate()
        && text.at(position - 1).isHighSurrogate())
        return position - 1;
    return position;
}

QAccessibleInterface *longTextInterface(const QString &, QObject *object)
{
    if (auto *box = dynamic_cast<LongTextLineEdit *>(object))
        return new LongTextAccessible(box);
    return nullptr;
}

} // namespace

LongTextAccessible::LongTextAccessible(LongTextLineEdit *box) : QAccessibleWidget(box, QAccessible::EditableText)
{
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

void LongTextAccessible::install()
{
    QAccessible::installFactory(longTextInterface);
}

QLineEdit *LongTextAccessible::box() const
{
    return static_cast<QLineEdit *>(widget());
}

// The box shows its text as it is: no password echo, no validator, no placeholder.
QString LongTextAccessible::text(QAccessible::Text t) const
{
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
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

void LongTextAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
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
    setSelection(0, startOffset, endOffset);
}

void LongTextAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void LongTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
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
    // Qt's rules never end when asked for the sentence at the end of the text, where the caret
    // stands after typing; the sentence there is the last one, as the word there is the last word.
    if (side == Side::At && boundaryType == QAccessible::SentenceBoundary && offset == whole.size() && offset > 0)
        --offset;
    // Lines and paragraphs of a one-line box are its whole text.
    const bool local = boundaryType == QAccessible::CharBoundary || boundaryType == QAccessible::WordBoundary
                       || boundaryType == QAccessible::SentenceBoundary;
    int from = 0;
    const QAccessibleTextInterface *rules = this;
    std::optional<TextStretch> stretch;
    if (local && whole.size() > LongTextLineEdit::LongText) {
        from = atCharacter(whole, std::max(0, offset - Margin));
        const int to = atCharacter(whole, int(std::min<qsizetype>(whole.size(), qsizetype(offset) + Margin)));
        offset -= from;
        rules = &stretch.emplace(whole.mid(from, to - from));
    }
    QString found;
    switch (side) {
    case Side::Before:
        found = rules->QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
        break;
    case Side::At:
        found = rules->QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
        break;
    case Side::After:
        found = rules->QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
        break;
    }
    if (*startOffset >= 0)
        *startOffset += from;
    if (*endOffset >= 0)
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
    if (character.isEmpty())
        return {};
    const int x = int(LineEditInternals(box()).cursorToX(offset));
    const QFontMetrics metrics(box()->font());
    QRect rect(x, box()->textMargins().top(), metrics.horizontalAdvance(character), metrics.height());
    rect.moveTo(box()->mapToGlobal(rect.topLeft()));
    return rect;
}

int LongTextAccessible::offsetAtPoint(const QPoint &point) const
{
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void LongTextAccessible::scrollToSubstring(int startIndex, int endIndex)
{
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
