// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/widgets/laid_out_line.h"

#include <QPainter>
#include <QSet>
#include <QTextLayout>
#include <QVarLengthArray>
#include <QtGui/private/qfontengine_p.h>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qtextengine_p.h>
#include <qpa/qplatformtheme.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

// Works on the first line of a QTextLayout through Qt's private engine, so that a long line can be
// painted piece by piece. visualRuns lists the items from left to right, piecesBetween narrows
// that list to the glyphs that touch a strip, and draw paints the pieces; the other methods give
// selection spans, the cursor's shape and the line's measures. Runs and pieces hold item and glyph
// numbers instead of glyphs, so they belong to the layout state they were made from. Places are
// relative to the layout's origin until draw adds topLeft. Without a line, the methods return an
// empty or neutral result.
static_assert(QT_VERSION_MAJOR == 6 && QT_VERSION_MINOR == 4,
              "written for the private text engine of Qt 6.4: after a Qt update compare what this file does with "
              "QTextLineItemIterator, addSelectedRegionsToPath, QTextLine::draw_internal, drawTextItemDecoration "
              "in qpainter.cpp and QTextLayout::drawCursor, and run "
              "tests/tst_long_text_box");

namespace Runtime {

namespace {

// The items of the first line in the order they show from left to right, with their positions
// and widths as Qt's own paint works them out.
class VisualItems {
public:
    // Leaves x at the line's left edge, alignment included, and width at zero, so the first next()
    // adds nothing and puts the first item there. No item is current until next() has been called.
    explicit VisualItems(QTextEngine *engine)
        : engine_(engine),
          line_(engine->lines.at(0)),
          lineEnd_(line_.from + line_.length),
          firstItem_(engine->findItem(line_.from))
    {
        const int lastItem = engine->findItem(lineEnd_ - 1, firstItem_);
        // An empty text has no item to find: findItem gives -1, the count is 0 and atEnd() holds
        // from the start. With items 2 to 4 on the line the count is 3.
        count_ = firstItem_ >= 0 && lastItem >= firstItem_ ? lastItem - firstItem_ + 1 : 0;
        order_.resize(count_);
        x = line_.x + engine->alignLine(line_);
        if (count_ > 0) {
            // The order is worked out from the embedding levels alone: levels 0, 1, 1, 0 give the
            // order 0, 2, 1, 3. These are places within the line, so next() adds firstItem_ to get
            // the engine's item number.
            QVarLengthArray<uchar> levels(count_);
            for (int i = 0; i < count_; ++i)
                levels[i] = engine->layoutData->items.at(i + firstItem_).analysis.bidiLevel;
            QTextEngine::bidiReorder(count_, levels.data(), order_.data());
        }
        engine->shapeLine(line_);
    }

    bool atEnd() const { return shown_ >= count_; }

    void next()
    {
        // Here width is still that of the item before, so this must come ahead of everything that
        // replaces it.
        x += width;
        item_ = order_[shown_++] + firstItem_;
        length_ = engine_->length(item_);
        // Shaping comes before the clusters and glyphs are fetched below, as it fills them in and
        // may move the memory they lie in.
        si_ = &engine_->layoutData->items[item_];
        if (!si_->num_glyphs)
            engine_->shape(item_);
        // An item can reach past either end of the line; only its characters on the line count.
        start = std::max(line_.from, si_->position);
        end = std::min(lineEnd_, si_->position + length_);
        // A tab or an object carries its width in the item itself and has no clusters to look up.
        if (si_->analysis.flags >= QScriptAnalysis::TabOrObject) {
            glyphsStart_ = 0;
            glyphsEnd_ = 1;
            width = si_->width;
            return;
        }
        const unsigned short *logClusters = engine_->logClusters(si_);
        QGlyphLayout glyphs = engine_->shapedGlyphs(si_);
        // Clusters turn a character's place in the item into its first glyph. They have no entry
        // past the last character, so an end there takes num_glyphs: for an item at 10 with 5
        // characters, end 15 would be index 5, while end 13 reads index 3.
        glyphsStart_ = logClusters[start - si_->position];
        glyphsEnd_ = end == si_->position + length_ ? si_->num_glyphs : logClusters[end - si_->position];
        // A soft hyphen that ends the line shows.
        if (si_->position + length_ >= lineEnd_
            && engine_->layoutData->string.at(lineEnd_ - 1).unicode() == QChar::SoftHyphen)
            glyphs.attributes[glyphsEnd_ - 1].dontPrint = false;
        // Summed after the soft hyphen has been made visible, since effectiveAdvance counts a
        // glyph that is not printed as zero.
        width = 0;
        for (int g = glyphsStart_; g < glyphsEnd_; ++g)
            width += glyphs.effectiveAdvance(g);
    }

    // Where the characters selectionStart..selectionEnd show in the current item, if any do.
    bool selectionBounds(int selectionStart, int selectionEnd, QFixed *selectionX, QFixed *selectionWidth) const
    {
        *selectionX = *selectionWidth = 0;
        // A tab or object cannot be split: a selection that touches it covers its whole width.
        if (si_->analysis.flags >= QScriptAnalysis::TabOrObject) {
            if (si_->position >= selectionEnd || si_->position + length_ <= selectionStart)
                return false;
            *selectionX = x;
            *selectionWidth = width;
            return true;
        }
        const unsigned short *logClusters = engine_->logClusters(si_);
        const QGlyphLayout glyphs = engine_->shapedGlyphs(si_);
        // Both ends are counted from the start of the item and cut to the line. An item at 10 with
        // 5 characters and a selection 12 to 20 gives 2 and 5; a selection wholly elsewhere gives
        // from >= to.
        const int from = std::max(start, selectionStart) - si_->position;
        const int to = std::min(end, selectionEnd) - si_->position;
        if (from >= to)
            return false;
        const int startGlyph = logClusters[from];
        const int endGlyph = to == length_ ? si_->num_glyphs : logClusters[to];
        QFixed offset;
        QFixed selected;
        // In a right-to-left item the glyphs that come later in the text stand further left, so
        // the space before the selection is made of the glyphs after it.
        if (si_->analysis.bidiLevel % 2) {
            for (int g = glyphsEnd_ - 1; g >= endGlyph; --g)
                offset += glyphs.effectiveAdvance(g);
            for (int g = endGlyph - 1; g >= startGlyph; --g)
                selected += glyphs.effectiveAdvance(g);
        } else {
            for (int g = glyphsStart_; g < startGlyph; ++g)
                offset += glyphs.effectiveAdvance(g);
            for (int g = startGlyph; g < endGlyph; ++g)
                selected += glyphs.effectiveAdvance(g);
        }
        // A selection that starts or ends inside a ligature takes only its part of the glyph.
        const QFixed leftInLigature = engine_->offsetInLigature(si_, from, to, startGlyph);
        *selectionX = x + offset + leftInLigature;
        *selectionWidth = selected - leftInLigature + engine_->offsetInLigature(si_, to, length_, endGlyph);
        return true;
    }

    // The left edge and width of the current item, then its characters on the line, end excluded.
    // All four hold good only after next().
    QFixed x;
    QFixed width;
    int start = 0;
    int end = 0;
    int item() const { return item_; }

private:
    // The order of these members matters: lineEnd_ is initialized from line_, and firstItem_ from
    // line_ as well.
    QTextEngine *engine_;
    const QScriptLine &line_;
    const int lineEnd_;
    const int firstItem_;
    int count_ = 0;
    QVarLengthArray<int> order_;
    int shown_ = 0;
    int item_ = -1;
    int length_ = 0;
    // Points into the engine's own list of items, so the layout must not be changed while the
    // items are being walked.
    QScriptItem *si_ = nullptr;
    int glyphsStart_ = 0;
    int glyphsEnd_ = 0;
};

// The engine, laid out and holding its line, or nullptr.
QTextEngine *engineOf(QTextLayout *layout)
{
    QTextEngine *engine = layout->engine();
    if (engine->lines.isEmpty())
        return nullptr;
    // The lines can outlive the layout data, which the engine may drop to save memory; the items
    // are then made again, as the callers read them without a further check.
    if (!engine->layoutData)
        engine->itemize();
    return engine;
}

bool isFormatted(QTextEngine *engine, const QScriptItem &si)
{
    return engine->hasFormats() && !engine->format(&si).isEmpty();
}

// As Qt's line takes a formatted run's colour and fills its background.
void setPenAndDrawBackground(QPainter &p, const QPen &textPen, const QTextCharFormat &format, const QRectF &area)
{
    // The pen is set in either case, because the piece drawn before may have left its own colour
    // in the painter.
    const QBrush foreground = format.foreground();
    if (foreground.style() == Qt::NoBrush)
        p.setPen(textPen);
    const QBrush background = format.background();
    // The area is widened to whole pixels, so a background covers the pixels that its piece only
    // partly reaches.
    if (background.style() != Qt::NoBrush)
        p.fillRect(area.toAlignedRect(), background);
    if (foreground.style() != Qt::NoBrush)
        p.setPen(QPen(foreground, 0));
}

// The lines a format draws under, through and over its text.
struct Decorations {
    QTextCharFormat::UnderlineStyle underline = QTextCharFormat::NoUnderline;
    bool strikeOut = false;
    bool overline = false;

    bool any() const { return underline != QTextCharFormat::NoUnderline || strikeOut || overline; }
    // A wavy underline is drawn with the glyphs; the other lines wait for the end of the line.
    bool waits() const
    {
        // A wavy underline alone gives any() true and waits() false; with a strike-out beside it
        // both are true, and each line takes its own way.
        return (underline != QTextCharFormat::NoUnderline && underline != QTextCharFormat::WaveUnderline) || strikeOut
               || overline;
    }
};

Decorations decorationsOf(const QTextCharFormat &format, const QFont &font)
{
    Decorations decorations;
    // A style set in the format wins over the font, even when that style is no underline at all.
    if (format.hasProperty(QTextFormat::TextUnderlineStyle))
        decorations.underline = format.underlineStyle();
    else if (format.boolProperty(QTextFormat::FontUnderline) || font.underline())
        decorations.underline = QTextCharFormat::SingleUnderline;
    if (decorations.underline == QTextCharFormat::SpellCheckUnderline) {
        // The spell-check style names no shape: the platform's theme chooses it. Without a theme,
        // or with one that answers the same style again, it becomes a wave, so the callers meet
        // only styles that can be drawn.
        const QPlatformTheme *theme = QGuiApplicationPrivate::platformTheme();
        if (theme) {
            decorations.underline =
                QTextCharFormat::UnderlineStyle(theme->themeHint(QPlatformTheme::SpellCheckUnderlineStyle).toInt());
        }
        if (decorations.underline == QTextCharFormat::SpellCheckUnderline)
            decorations.underline = QTextCharFormat::WaveUnderline;
    }
    decorations.strikeOut = font.strikeOut() || format.fontStrikeOut();
    decorations.overline = font.overline() || format.fontOverline();
    return decorations;
}

// Calls back for each font of a text item's glyphs, from left to right in a left-to-right item,
// with where its glyphs start and how wide they are, as Qt's paint of a text item splits it.
template <typename Call>
void forEachFont(const QTextItemInt &item, const QPointF &at, Call call)
{
    if (item.fontEngine->type() != QFontEngine::Multi) {
        call(at, item.fontEngine, item.width.toReal());
        return;
    }
    // A multi engine keeps the number of the font in the top byte of each glyph: 0x02000041 is
    // glyph 0x41 of font 2. Neighbouring glyphs with the same top byte form one call.
    const auto *multi = static_cast<const QFontEngineMulti *>(item.fontEngine);
    const QGlyphLayout &glyphs = item.glyphs;
    const bool rightToLeft = item.flags & QTextItem::RightToLeft;
    // Right to left, x starts at the right end and steps back before each call, so the callback
    // gets a left edge either way. For an item at 10 that is 100 wide, with fonts taking 30 and
    // then 70, the calls are at 10 and 40 from left to right, but at 80 and 10 from right to left.
    qreal x = at.x() + (rightToLeft ? item.width.toReal() : 0);
    for (int start = 0; start < glyphs.numGlyphs;) {
        const glyph_t which = glyphs.glyphs[start] >> 24;
        QFixed width;
        int end = start;
        for (; end < glyphs.numGlyphs && glyphs.glyphs[end] >> 24 == which; ++end)
            width += glyphs.effectiveAdvance(end);
        if (rightToLeft)
            x -= width.toReal();
        call(QPointF(x, at.y()), multi->engine(int(which)), width.toReal());
        if (!rightToLeft)
            x += width.toReal();
        start = end;
    }
}

// Draws a text item's decorations as Qt's paint of the item does, one font at a time: a wavy
// underline at once, and the other lines handed to the engine, which draws them when the line
// is done, each underline as low and as thick as the lowest and thickest it runs on into.
void drawDecorations(QPainter &p, QTextEngine *engine, const QPointF &at, const QTextItemInt &item,
                     const Decorations &decorations, const QTextCharFormat &format)
{
    const QColor color = format.underlineColor();
    // Put back after each line drawn, as the pens set below would otherwise carry over into the
    // next font and the next piece.
    const QPen textPen = p.pen();
    forEachFont(item, at, [&](const QPointF &from, QFontEngine *font, qreal width) {
        if (decorations.underline == QTextCharFormat::WaveUnderline) {
            // An item with no glyphs is drawn as its decorations alone, in the pen's colour.
            QPen wavePen = textPen;
            if (color.isValid())
                wavePen.setColor(color);
            p.setPen(wavePen);
            QTextItemInt wave;
            wave.fontEngine = font;
            wave.f = item.f;
            wave.width = QFixed::fromReal(width);
            wave.underlineStyle = QTextCharFormat::WaveUnderline;
            p.drawTextItem(from, wave);
            p.setPen(textPen);
        }
        if (!decorations.waits())
            return;
        QPen pen = textPen;
        pen.setStyle(Qt::SolidLine);
        pen.setWidthF(font->lineThickness().toReal());
        pen.setCapStyle(Qt::FlatCap);
        if (color.isValid())
            pen.setColor(color);
        // Both ends are rounded down, so that neighbouring pieces join: one from 10.6 that is 5.7
        // wide ends at pixel 16, where the next one, from 16.3, starts.
        const QLineF line(qFloor(from.x()), from.y(), qFloor(from.x() + width), from.y());
        if (decorations.underline != QTextCharFormat::NoUnderline
            && decorations.underline != QTextCharFormat::WaveUnderline) {
            // Below the text by at least a whole pixel and a half, and within the font's descent.
            const qreal offset = font->underlinePosition().toReal();
            // A position of 1.2 gives 2.5. With a descent of 4 that stays, as the cap is 3.5; with
            // a descent of 2 the cap brings it to 1.5. A font that puts its underline below its
            // own descent is not capped.
            qreal below = std::ceil(offset) + 0.5;
            if (offset <= font->descent().toReal())
                below = std::min(below, font->descent().toReal() - 0.5);
            QPen underline = pen;
            // The cast works because the underline styles from single to dash-dot-dot have the
            // same values as the pen styles; the wave, which has no pen style to match, is kept
            // out by the test above.
            underline.setStyle(Qt::PenStyle(decorations.underline));
            // The engine takes the painter's pen along with the line, so the pen must be set
            // before the line is handed over.
            p.setPen(underline);
            engine->addUnderline(&p, line.translated(0, below));
        }
        if (decorations.strikeOut) {
            p.setPen(pen);
            engine->addStrikeOut(&p, line.translated(0, -font->ascent().toReal() / 3));
        }
        if (decorations.overline) {
            p.setPen(pen);
            engine->addOverline(&p, line.translated(0, -font->ascent().toReal()));
        }
        p.setPen(textPen);
    });
}

} // namespace

// One run for each item on the line, tabs and objects included, from left to right. The walk also
// shapes the items, so the glyphs are ready when piecesBetween reads them.
QList<LaidOutLine::Run> LaidOutLine::visualRuns() const
{
    QList<Run> runs;
    QTextEngine *engine = engineOf(layout_);
    if (!engine)
        return runs;
    for (VisualItems items(engine); !items.atEnd();) {
        items.next();
        const bool formatted = isFormatted(engine, engine->layoutData->items.at(items.item()));
        runs.append({items.x.toReal(), items.width.toReal(), items.start, items.end, items.item(), formatted});
    }
    return runs;
}

// Plain runs are cut to the glyphs that touch the strip from left to right, edges included. Runs
// with a format are always taken whole, also those outside the strip, so their decorations reach
// the engine in full. The pieces stay in visual order.
QList<LaidOutLine::Piece> LaidOutLine::piecesBetween(const QList<Run> &runs, qreal left, qreal right) const
{
    QList<Piece> pieces;
    QTextEngine *engine = engineOf(layout_);
    if (!engine)
        return pieces;
    const auto glyphsOf = [engine](const Run &run, const QScriptItem &si) {
        const unsigned short *logClusters = engine->logClusters(&si);
        // As in VisualItems, a run that goes to the end of its item ends at the item's last glyph,
        // for which the clusters have no entry.
        const int end =
            run.to == si.position + engine->length(run.item) ? si.num_glyphs : logClusters[run.to - si.position];
        return std::pair(int(logClusters[run.from - si.position]), end);
    };
    const auto shown = [&](const Run &run) {
        // Guards against runs made before the text became shorter, whose items are gone.
        if (run.item >= engine->layoutData->items.size())
            return false;
        const QScriptItem &si = engine->layoutData->items.at(run.item);
        // Tabs and objects show no glyph.
        return si.analysis.flags < QScriptAnalysis::TabOrObject && si.num_glyphs;
    };
    const auto whole = [&](const Run &run) {
        if (!shown(run))
            return;
        const auto [glyphsStart, glyphsEnd] = glyphsOf(run, engine->layoutData->items.at(run.item));
        pieces.append({run.item, glyphsStart, glyphsEnd - glyphsStart, run.x, run.width});
    };
    // A binary search, which relies on the runs being in order from left to right. A run that ends
    // exactly at the left edge is still kept.
    const auto firstShown =
        std::partition_point(runs.begin(), runs.end(), [left](const Run &run) { return run.x + run.width < left; });
    auto pastShown = firstShown;
    while (pastShown != runs.end() && pastShown->x <= right)
        ++pastShown;
    const bool formats = engine->hasFormats();
    // Without formats this loop and the one after the visible runs do nothing, so the cost then
    // depends on the visible runs alone.
    for (auto run = runs.begin(); formats && run != firstShown; ++run) {
        if (run->formatted)
            whole(*run);
    }
    for (auto run = firstShown; run != pastShown; ++run) {
        if (!shown(*run))
            continue;
        if (run->formatted) {
            whole(*run);
            continue;
        }
        const QScriptItem &si = engine->layoutData->items.at(run->item);
        const QGlyphLayout glyphs = engine->shapedGlyphs(&si);
        const auto [glyphsStart, glyphsEnd] = glyphsOf(*run, si);
        // A right-to-left run puts its first glyph at its right end.
        const bool rightToLeft = si.analysis.bidiLevel % 2;
        int first = -1;
        int last = -1;
        QFixed x = QFixed::fromReal(run->x);
        // Here i counts places from left to right, and g is the glyph that stands there. With five
        // glyphs of 10 from x 0 and a strip from 25 to 32, places 2 and 3 are touched: glyphs 2
        // and 3 from left to right, but 2 and 1 from right to left, hence the min and max.
        for (int i = 0; i < glyphsEnd - glyphsStart; ++i) {
            const int g = rightToLeft ? glyphsEnd - 1 - i : glyphsStart + i;
            const QFixed advance = glyphs.effectiveAdvance(g);
            if ((x + advance).toReal() >= left && x.toReal() <= right) {
                first = first < 0 ? g : std::min(first, g);
                last = std::max(last, g);
            }
            x += advance;
        }
        if (first < 0)
            continue;
        // The piece starts after the glyphs to its left: those before first, or from right to left
        // those after last. In both cases of the example above, before is 20 and width is 20.
        QFixed before;
        QFixed width;
        for (int g = glyphsStart; g < glyphsEnd; ++g) {
            const bool beforePiece = rightToLeft ? g > last : g < first;
            if (beforePiece)
                before += glyphs.effectiveAdvance(g);
            else if (g >= first && g <= last)
                width += glyphs.effectiveAdvance(g);
        }
        pieces.append(
            {run->item, first, last - first + 1, (QFixed::fromReal(run->x) + before).toReal(), width.toReal()});
    }
    for (auto run = pastShown; formats && run != runs.end(); ++run) {
        if (run->formatted)
            whole(*run);
    }
    return pieces;
}

// Paints the pieces in the order given, each with its background, then its glyphs, then its
// decorations. The painter's pen is the colour for text without a foreground of its own, and is
// put back at the end.
void LaidOutLine::draw(QPainter &p, const QPointF &topLeft, const QList<Piece> &pieces,
                       const QTextCharFormat *selection) const
{
    QTextEngine *engine = engineOf(layout_);
    if (!engine)
        return;
    const QScriptLine &line = engine->lines.at(0);
    const qreal top = topLeft.y() + line.y.toReal();
    const qreal baseline = topLeft.y() + (line.y + line.base()).toReal();
    const bool formatted = engine->hasFormats() || selection;
    const QPen textPen = p.pen();
    // Lines left from an earlier paint are dropped, and from here the engine collects new ones
    // instead of drawing them, so that underlines can be evened out across pieces.
    engine->clearDecorations();
    engine->enableDelayDecorations();
    for (const Piece &piece : pieces) {
        // Pieces that no longer match the layout end the drawing: going on would read past the
        // items or their glyphs.
        if (piece.item >= engine->layoutData->items.size())
            break;
        const QScriptItem &si = engine->layoutData->items.at(piece.item);
        if (piece.firstGlyph + piece.glyphs > si.num_glyphs)
            break;
        QFont font = engine->font(si);
        QTextCharFormat format;
        if (formatted) {
            // The selection is merged over the item's own format, so where both set a property the
            // selection's wins.
            format = engine->format(&si);
            if (selection)
                format.merge(*selection);
            setPenAndDrawBackground(p, textPen, format,
                                    QRectF(topLeft.x() + piece.x, top, piece.width, line.height().toReal()));
        }
        const Decorations decorations = decorationsOf(format, font);
        // The item Qt's own paint of the line hands the painter, for the glyphs of the piece.
        QTextItemInt item;
        item.glyphs = engine->shapedGlyphs(&si).mid(piece.firstGlyph, piece.glyphs);
        item.fontEngine = engine->fontEngine(si);
        // Only the address is kept, so the font must live until the glyphs and decorations of this
        // piece are drawn.
        item.f = &font;
        item.width = QFixed::fromReal(piece.width);
        item.justified = line.justified;
        item.ascent = si.ascent;
        item.descent = si.descent;
        // Direction is the only flag set: an underline or strike-out here would be drawn by
        // drawTextItem too, besides drawDecorations.
        if (si.analysis.bidiLevel % 2)
            item.flags |= QTextItem::RightToLeft;
        const QPointF at(topLeft.x() + piece.x, baseline);
        p.drawTextItem(at, item);
        if (decorations.any())
            drawDecorations(p, engine, at, item, decorations, format);
    }
    // All pieces are in by now, so the collected lines can be joined and drawn over the text.
    engine->drawDecorations(&p);
    p.setPen(textPen);
}

QList<LaidOutLine::Span> LaidOutLine::selectedSpans(int start, int end) const
{
    QList<Span> spans;
    QTextEngine *engine = engineOf(layout_);
    if (!engine || start >= end)
        return spans;
    VisualItems items(engine);
    // Starts as an empty span at the line's left edge: a selection that begins there grows it, and
    // any other replaces it without leaving a span behind.
    QFixed lastX = items.x;
    QFixed lastWidth;
    while (!items.atEnd()) {
        items.next();
        QFixed x;
        QFixed width;
        if (!items.selectionBounds(start, end, &x, &width))
            continue;
        // Items that touch become one span: 0 to 30 and 30 to 50 give a single span of 50. In
        // mixed directions a selection can fall apart into several. The comparison is exact
        // because both sides are fixed-point numbers.
        if (x == lastX + lastWidth) {
            lastWidth += width;
            continue;
        }
        if (lastWidth > 0)
            spans.append({lastX.toReal(), lastWidth.toReal()});
        lastX = x;
        lastWidth = width;
    }
    if (lastWidth > 0)
        spans.append({lastX.toReal(), lastWidth.toReal()});
    return spans;
}

LaidOutLine::Cursor LaidOutLine::cursorAt(int position) const
{
    Cursor cursor;
    QTextEngine *engine = engineOf(layout_);
    if (!engine)
        return cursor;
    const QScriptLine &line = engine->lines.at(0);
    // Brings a position outside the text to its nearest end.
    position = std::clamp(position, 0, int(engine->layoutData->string.size()));
    QFixed base = line.base();
    QFixed descent = line.descent;
    bool rightToLeft = engine->isRightToLeft();
    const bool visual = engine->visualCursorMovement();
    // The cursor takes the look of the item before it.
    int item = engine->findItem(visual && position != line.from + line.length ? position : position - 1);
    // At position 0 there is normally no item before the cursor; the line's own height and the
    // paragraph's direction, set above, then stay.
    if (item >= 0) {
        const QScriptItem *si = &engine->layoutData->items.at(item);
        // Between two directions, the item of the paragraph's direction.
        if (engine->layoutData->hasBidi && !visual && si->analysis.bidiLevel % 2 != rightToLeft) {
            int neighbour = item;
            if (neighbour > 0 && si->position == position)
                --neighbour;
            else if (neighbour < engine->layoutData->items.size() - 1 && si->position + si->num_glyphs == position)
                ++neighbour;
            const bool onBoundary =
                neighbour != item && si->analysis.bidiLevel != engine->layoutData->items[neighbour].analysis.bidiLevel;
            if (onBoundary && rightToLeft != si->analysis.bidiLevel % 2)
                si = &engine->layoutData->items[neighbour];
        }
        // An object's size does not shape the cursor, and an ascent or descent of zero leaves the
        // line's own in place.
        if (si->analysis.flags != QScriptAnalysis::Object) {
            if (si->ascent > 0)
                base = si->ascent;
            if (si->descent > 0)
                descent = si->descent;
        }
        rightToLeft = si->analysis.bidiLevel % 2;
    }
    // The cursor stands on the baseline it shares with the text: with a line base of 12 and an
    // item with ascent 9 and descent 3, it starts 3 below the line's top and is 12 high.
    cursor.top = (line.y + line.base() - base).toReal();
    cursor.height = (base + descent).toReal();
    cursor.rightToLeft = rightToLeft;
    cursor.flagged = engine->layoutData->hasBidi;
    return cursor;
}

// Qt keeps widths in 64ths of a pixel in an int. The margin of 2^24 is 262,144 pixels, which
// leaves about 33.29 million pixels for the text: some 3.3 million characters at 10 pixels each.
bool LaidOutLine::fitsTheMeasure() const
{
    QTextEngine *engine = engineOf(layout_);
    if (!engine)
        return true;
    // Summed in 64 bits, where Qt's own sum of the same advances may have wrapped round; with room
    // left for the box's width, which Qt adds to places on the line as it scrolls.
    const qint64 widest = std::numeric_limits<int>::max() - (qint64(1) << 24);
    qint64 width = 0;
    for (int item = 0; item < engine->layoutData->items.size(); ++item) {
        const QScriptItem &si = engine->layoutData->items.at(item);
        if (si.analysis.flags >= QScriptAnalysis::TabOrObject) {
            width += si.width.value();
            continue;
        }
        const QGlyphLayout glyphs = engine->shapedGlyphs(&si);
        for (int g = 0; g < si.num_glyphs; ++g)
            width += glyphs.effectiveAdvance(g).value();
        if (width > widest)
            return false;
    }
    return true;
}

qreal LaidOutLine::height() const
{
    const QTextEngine *engine = engineOf(layout_);
    return engine ? engine->lines.at(0).height().toReal() : 0;
}

LaidOutLine::Ink LaidOutLine::ink() const
{
    Ink ink;
    QTextEngine *engine = engineOf(layout_);
    if (!engine)
        return ink;
    // As QTextEngine::boundingBox measures the whole text, item by item, each from the glyphs
    // it holds; a glyph's ink depends only on the glyph, how high it is placed and whether it
    // is printed, so each of those is measured once.
    QFixed height;
    QFixed below;
    // Both are emptied for each item, as a glyph's number means something only within that item's
    // font.
    QSet<quint64> seen;
    std::array<quint64, 4096> recent{};
    const qsizetype items = engine->layoutData->items.size();
    for (int item = 0; item < items; ++item) {
        const QScriptItem &si = engine->layoutData->items.at(item);
        // Noted before the last item is measured, so this is the height of all the items ahead of
        // it; lastItemStart tells where in the text that item begins.
        if (item == items - 1) {
            ink.beforeLastItem = qRound(height);
            ink.lastItemStart = si.position;
        }
        if (si.analysis.flags == QScriptAnalysis::Object || !si.num_glyphs)
            continue;
        const QGlyphLayout glyphs = engine->shapedGlyphs(&si);
        seen.clear();
        recent.fill(~quint64(0));
        QList<int> distinct;
        for (int g = 0; g < si.num_glyphs; ++g) {
            const bool printed = glyphs.advances[g] != 0 && !glyphs.attributes[g].dontPrint;
            // Packs the three things the ink depends on: glyph 3 at height 0, printed, gives
            // 0x300000001.
            const quint64 key = (quint64(glyphs.glyphs[g]) << 32) ^ (quint64(quint32(glyphs.offsets[g].y.value())) << 1)
                                ^ quint64(printed);
            // A quick look ahead of the set: a key equal to the last one kept in its slot has been
            // seen. A different key there proves nothing, so the set decides.
            quint64 &slot = recent[key % recent.size()];
            if (slot == key)
                continue;
            slot = key;
            if (seen.contains(key))
                continue;
            seen.insert(key);
            distinct.append(g);
        }
        // Holds one example of each distinct glyph. Its total width is therefore not that of the
        // text, and only the vertical measures are used below.
        QVarLengthGlyphLayoutArray measured(int(distinct.size()));
        measured.QGlyphLayout::clear();
        for (int i = 0; i < distinct.size(); ++i) {
            const int g = distinct[i];
            measured.glyphs[i] = glyphs.glyphs[g];
            measured.advances[i] = glyphs.advances[g];
            measured.offsets[i] = glyphs.offsets[g];
            measured.attributes[i] = glyphs.attributes[g];
        }
        const glyph_metrics_t metrics = engine->fontEngine(si)->boundingBox(measured);
        // The tallest item decides, each counted with the vertical shift gathered from the items
        // before it.
        height = std::max(height, metrics.height + below);
        below += metrics.yoff;
    }
    ink.height = qRound(height);
    return ink;
}

} // namespace Runtime
