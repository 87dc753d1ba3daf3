// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>

class QPainter;
class QPointF;
class QTextCharFormat;
class QTextLayout;

namespace Runtime {

// The one line of a line edit's text layout, read the way Qt's own paint reads it: the runs of
// text from left to right, where a selection shows in them and how the cursor is drawn at a
// position. Qt keeps this in its private text engine; this file and line_edit_internals.cpp are
// the only ones that see it. X positions are from the start of the line, in pixels.
class LaidOutLine {
public:
    explicit LaidOutLine(QTextLayout *layout) : layout_(layout) {}

    // A piece of the line in one font, script and direction, as it shows from left to right;
    // formatted where an input method gave it a format (an underline, a highlight).
    struct Run {
        qreal x = 0;
        qreal width = 0;
        int from = 0;
        int to = 0;
        int item = 0;
        bool formatted = false;
    };
    // Walks the whole line: worth keeping until the text is laid out again.
    QList<Run> visualRuns() const;

    // The glyphs of a run that show between two places on the line, and where the first of them
    // goes; every formatted run whole, wherever it is, because Qt draws the underlines of
    // neighbouring runs as one, its dashes from the run's start. Each piece is valid until the
    // text is laid out again.
    struct Piece {
        int item = 0;
        int firstGlyph = 0;
        int glyphs = 0;
        qreal x = 0;
        qreal width = 0;
    };
    QList<Piece> piecesBetween(const QList<Run> &runs, qreal left, qreal right) const;
    // Draws them with the painter's pen as Qt draws the line, the line's top left at a point:
    // each formatted piece on its background and in its colour, underlined or struck out as its
    // format says, or, for the part of a selection, in the selection's format over its own.
    void draw(QPainter &p, const QPointF &topLeft, const QList<Piece> &pieces,
              const QTextCharFormat *selection = nullptr) const;

    // Where the characters start..end show: one span for each group of adjacent runs, so that a
    // selection across a change of direction shows in as many pieces as it takes.
    struct Span {
        qreal x = 0;
        qreal width = 0;
    };
    QList<Span> selectedSpans(int start, int end) const;

    // The cursor at a position: its top below the line's top, its height, which way the text
    // there runs, and whether it has a flag for that, which it has in a text of both directions.
    struct Cursor {
        qreal top = 0;
        qreal height = 0;
        bool rightToLeft = false;
        bool flagged = false;
    };
    Cursor cursorAt(int position) const;

    // Whether the whole line is narrower than the widest line Qt's layout can measure.
    bool fitsTheMeasure() const;

    // The height a selection is drawn with.
    qreal height() const;
    // The height of the ink of the whole text, rounded, as the font's metrics measure a text. The
    // font's metrics measure each piece of one script and direction on its own, so that the
    // measure of the text with more after it takes the same pieces but the last, which the text
    // after it may lengthen: the ink of the text before its last piece, and where that starts.
    struct Ink {
        int height = 0;
        int beforeLastItem = 0;
        int lastItemStart = 0;
    };
    Ink ink() const;

private:
    QTextLayout *layout_;
};

} // namespace Runtime
