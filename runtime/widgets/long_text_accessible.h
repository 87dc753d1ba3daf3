// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

class QLineEdit;

namespace Runtime {

class LongTextLineEdit;

// What a screen reader reads of the long-text box: its text, caret and selection, and the
// editing a screen reader may do, as for any line edit. Qt answers "the character, word or
// sentence at this offset" by finding the boundaries of the whole text, so with a text of
// millions of characters every question a screen reader asked at a caret move cost the box a long
// moment. For a text longer than the box's LongText these are answered from the text around the
// offset, Margin characters each side, by the same rules: the answer is the same wherever the
// word or sentence is shorter than that, a longer one is cut at the margin, and one beyond the
// margin is not found. Every question returns, also the two at which Qt's own line edit never does
// (the word or sentence at the end of the text, the word at the start of one that begins with no
// word): a screen reader asks them at the caret.
class LongTextAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    static constexpr int Margin = 4096;

    explicit LongTextAccessible(LongTextLineEdit *box);

    // Makes this the interface of every long-text box, once per application.
    static void install();

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    enum class Side { Before, At, After };
    QLineEdit *box() const;
    QString textNear(Side side, int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                     int *endOffset) const;
};

} // namespace Runtime
