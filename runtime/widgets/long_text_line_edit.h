// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/widgets/laid_out_line.h"
#include "runtime/widgets/last_good_state.h"
#include "runtime/widgets/line_edit_internals.h"

#include <QClipboard>
#include <QLineEdit>
#include <QList>
#include <QPainterPath>

#include <functional>
#include <optional>

class QMouseEvent;
class QStyleOptionFrame;

namespace Runtime {

struct TextEdit;

// A QLineEdit that stays cheap with a text of millions of characters. Qt's own paint measures
// the whole text and draws every glyph of it on each repaint, so every blink of the cursor took a
// large part of a second. Here a text of more than LongText characters is painted from what the
// box shows: the glyphs in view, the selection and the cursor, worked out once for each change
// of the text, the cursor or the scroll. Editing, the input method, the clipboard, undo and
// accessibility stay QLineEdit's own, and so does the scroll offset that its mouse handling reads.
//
// Qt cannot recover when memory runs out in the middle of an edit, so every edit takes one way,
// through event(), and is let through only once the memory it may take has been found free;
// otherwise it is refused, the box stays as it was, and whoever set refusedEdit is told. An edit is
// what changes the text or the selection: a key that types, deletes, pastes, undoes, selects or
// moves the cursor off a selection; a click, or a move of the mouse with its button held, which
// selects; a paste by the middle button, a drop, the input method; an entry of the box's menu and
// an edit a screen reader asks for, which are sent to the box as events. A move of the mouse with
// no button held and a key such as Shift alone are no edits.
class LongTextLineEdit : public QLineEdit, public KeepsLastGoodState {
public:
    static constexpr qsizetype LongText = 10'000;
    // The longest text that is laid out, and so shows, to its end.
    static constexpr qsizetype WholeLine = 3'500'000;

    explicit LongTextLineEdit(QWidget *parent);

    enum class Refused { Paste, Edit };
    void setRefusedEdit(std::function<void(Refused)> refused) { refused_ = std::move(refused); }
    // When a refused edit is told: at once, or, for an edit whose asker waits for its answer (a
    // screen reader), from the event loop once the answer has gone.
    enum class Telling { AtOnce, AfterTheAnswer };

    // Puts the text, cursor and selection back as they were before the event the box was
    // handling, for when memory ran out inside Qt after all. False if that too failed.
    bool restoreLastGoodState() noexcept override;

    // A screen reader's edit: the characters from start to end (cut to the text) replaced by
    // `text`, which is set as the box's whole text, as Qt's own box sets it.
    void replaceText(int start, int end, const QString &text);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isLong() const;
    void keepTheLineMeasurable();
    void setWrapping(bool wrapping);
    // The edit an event would make, if it may make one, and whether memory for it can be had.
    std::optional<TextEdit> editOf(const QEvent *event) const;
    std::optional<TextEdit> editOfKey(const QKeyEvent *key) const;
    std::optional<TextEdit> editOfMouse(const QMouseEvent *mouse) const;
    bool changesTheSelection(const QKeyEvent *key) const;
    TextEdit pasteEdit(QClipboard::Mode mode) const;
    TextEdit undoEdit() const;
    TextEdit editReplacingSelection(qsizetype inserted, qsizetype fetched = 0) const;
    TextEdit editToLength(qsizetype lengthAfter, qsizetype changed) const;
    bool memoryFor(const TextEdit &edit) const;
    // Tells whoever set refusedEdit.
    void refuse(Refused what, Telling when);
    void rememberGoodState();
    // Sends the box an edit to make, so that it takes the way of every other edit.
    template <typename Make>
    void requestEdit(const TextEdit &needed, Make make, Telling refusal = Telling::AtOnce);
    // Ends a dark phase of the cursor's blink now.
    void showCursor();

    // The paint of a long text, in the order Qt's own paint goes.
    void paintLongText();
    int inkHeight(const LaidOutLine &line);
    QRect lineArea(const QRect &contents, Qt::Alignment alignment) const;
    int horizontalScroll(int lineWidth, Qt::Alignment alignment) const;
    QPainterPath selectionArea(QPoint topLeft, const QRect &contents) const;
    void paintText(QPainter &p, QPoint topLeft, const QRect &contents, const QPainterPath &selected) const;
    void paintCursor(QPainter &p, QPoint topLeft, const QStyleOptionFrame &panel);
    static void drawCursorBar(QPainter &p, QPointF at, int width, qreal height);

    // What a paint needs that takes a walk over the whole text, worked out once for each layout
    // of it, each place of the cursor and each scroll.
    void updateLaidOut();
    void updateCursor();
    void updateGlyphsInView(int scroll, int width);
    // Drops what was worked out of the cursor's place and the selection, after a change of
    // either; and, as QLineEdit does at every change, restarts the cursor's blink in its shown
    // phase.
    void invalidateCursor()
    {
        ++revision_;
        cursorHidden_ = false;
    }
    // Drops what was worked out of the laid-out line as well, after Qt laid the line out anew.
    void invalidateLayout()
    {
        ++layoutRevision_;
        invalidateCursor();
    }

    struct LaidOut {
        quint64 revision = ~quint64(0);
        QList<LaidOutLine::Run> runs;
        // The height of the whole text's ink, which lowers the line of a text with tall glyphs.
        int inkHeight = 0;
        qreal lineHeight = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
    };
    struct InView {
        quint64 revision = ~quint64(0);
        int scroll = -1;
        int width = -1;
        QList<LaidOutLine::Piece> glyphs;
    };
    struct Cursor {
        quint64 revision = ~quint64(0);
        qreal exactX = 0;
        int x = 0;
        LaidOutLine::Cursor shape;
        QList<LaidOutLine::Span> selected;
    };
    // The box as the user last saw it whole.
    struct GoodState {
        QString text;
        int cursor = 0;
        int selectionStart = -1;
        qsizetype selectionLength = 0;
    };

    LineEditInternals internals_;
    // The events the box is inside: only the outermost one begins with the box whole.
    int handling_ = 0;
    std::function<void(Refused)> refused_;
    GoodState good_;
    // The longest text the box has held since its undo history began: no undo or redo can make
    // a longer one.
    qsizetype longestUndoable_ = 0;
    quint64 revision_ = 0;
    quint64 layoutRevision_ = 0;
    // Counts the changes of the text and of its font, which the ink of the text follows.
    quint64 textRevision_ = 0;
    // The dark phase of the cursor's blink, which this box keeps itself for a long text: Qt's own
    // blink asks where the cursor stands in the whole line at every phase.
    bool cursorHidden_ = false;
    // An input method asked for no cursor in its pre-edit. Qt's line keeps this to itself, from
    // one input-method event to the next, even once the pre-edit is dropped.
    bool inputMethodHidesCursor_ = false;
    QRect cursorArea_;
    LaidOut laidOut_;
    // The ink of the text alone, as last measured while nothing was composed.
    struct TextInk {
        quint64 revision = ~quint64(0);
        LaidOutLine::Ink ink;
    };
    TextInk textInk_;
    Cursor cursor_;
    InView inView_;
};

} // namespace Runtime
