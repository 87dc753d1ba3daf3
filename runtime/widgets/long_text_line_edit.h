// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QGlyphRun>
#include <QLineEdit>
#include <QList>

namespace Runtime {

// A QLineEdit that stays cheap with a text of millions of characters. Qt's own paint measures
// the whole text and draws every glyph of it on each repaint, so every blink of the cursor took a
// large part of a second. Here a text of more than LongText characters is painted from what the
// box shows: the glyphs in view, the selection and the cursor, worked out once for each change
// of the text, the cursor or the scroll. Editing, the input method, the clipboard, undo and
// accessibility stay QLineEdit's own, and so does the scroll offset that its mouse handling reads.
class LongTextLineEdit : public QLineEdit {
public:
    static constexpr qsizetype LongText = 10'000;

    explicit LongTextLineEdit(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isLong() const;
    void paintLongText();
    static void drawCursor(QPainter &p, QPointF at, int width, qreal height);
    // Every change restarts the cursor's blink in its shown phase, as QLineEdit does.
    void changed()
    {
        ++revision_;
        cursorHidden_ = false;
    }

    // What was worked out for a revision of the text, the cursor and the selection.
    struct InView {
        quint64 revision = ~quint64(0);
        int scroll = -1;
        int width = -1;
        QList<QGlyphRun> glyphs;
    };
    struct Cursor {
        quint64 revision = ~quint64(0);
        qreal exactX = 0;
        int x = 0;
        int selectionStartX = 0;
        int selectionEndX = 0;
    };

    quint64 revision_ = 0;
    // The dark phase of the cursor's blink, which this box keeps itself for a long text: Qt's own
    // blink asks where the cursor stands in the whole line at every phase.
    bool cursorHidden_ = false;
    QRect cursorArea_;
    Cursor cursor_;
    InView inView_;
};

} // namespace Runtime
