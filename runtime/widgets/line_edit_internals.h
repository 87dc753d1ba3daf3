// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QtGlobal>
#include <qnamespace.h>

#include <functional>

class QLineEdit;
class QObject;
class QTextLayout;

namespace Runtime {

// The parts of QLineEdit that Qt keeps private and the long-text box needs: the line control that
// lays out and edits the text, its cursor's blink, the scroll offsets that QLineEdit's mouse and
// input-method handling read back, and the length of its undo history. Only this file and
// laid_out_line.cpp, which reads the laid-out line, see Qt's private headers, so they alone are
// tied to the Qt version the program is built with.
class LineEditInternals {
public:
    explicit LineEditInternals(QLineEdit *edit) : edit_(edit) {}

    // The object that gets the box's timers, and whether a timer of it is the cursor's blink.
    QObject *lineControl() const;
    bool isBlinkTimer(int timerId) const;

    QTextLayout *textLayout() const;
    // Lays the text out anew, with the text layout's options as they are now.
    void layOutAgain();
    // Calls back each time the line control has laid out a text that shows differently: the text
    // changed, or an input method's pre-edit came, changed or was dropped. Qt drops a pre-edit
    // itself, with no event and no signal of QLineEdit's, when a click or a key moves the cursor
    // while an input method composes and does not commit first.
    void onShownTextChange(const std::function<void()> &changed);
    // The pre-edit of an input method that composes, or nothing.
    QString preeditText() const;
    // Where the cursor is drawn: inside a pre-edit, at the place the input method gives.
    int drawnCursorPosition() const;
    qreal cursorToX() const;
    qreal cursorToX(int position) const;
    int xToPos(int x) const;
    qreal naturalTextWidth() const;
    int ascent() const;
    // The direction of the text as the box lays it out: its own, or the first strong character's.
    Qt::LayoutDirection layoutDirection() const;
    bool cursorBlinkStatus() const;
    bool cursorVisible() const;
    void setCursorWidth(int width);

    int horizontalScroll() const;
    void setHorizontalScroll(int scroll);
    void setVerticalScroll(int scroll);

    // The undo history: one entry for each character typed, pasted or removed, held in a vector
    // that doubles its capacity when it is full.
    struct History {
        qsizetype size = 0;
        qsizetype capacity = 0;
        qsizetype entryBytes = 0;
    };
    History history() const;

private:
    QLineEdit *edit_;
};

} // namespace Runtime
