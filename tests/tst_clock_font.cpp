// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// In the user's locale, set by the test's environment (CTest runs it once per locale, with the
// system's fonts and with DejaVu alone), every time of day fits the clock label in the window's
// default font, and the buttons' captions still fit their buttons. Where the environment names
// the point size the locale gives (EXPECTED_POINT_SIZE), the window's font has it. Where it says
// that the user's time format is too wide for the clock at the smallest legible size
// (TIME_TOO_WIDE), the font stops at that size and the clock shows the time cut at its edge.
#include "program_fixture.h"
#include "test_main.h"

#include "runtime/core/clock.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTextLayout>

class ClockFontTest : public QObject {
    Q_OBJECT

private slots:
    void init() { program = std::make_unique<RunningProgram>(); }
    void cleanup() { program.reset(); }

    void everyTimeOfDayFitsTheClock()
    {
        if (timeTooWide())
            QSKIP("this time format is wider than the clock");
        QLabel *clock = program->label("lblhora");
        const QFontMetricsF metrics(clock->font());
        QString widest;
        for (int minute = 0; minute < 24 * 60; ++minute) {
            const QString text = Runtime::localeTimeText(Runtime::TimeOfDay{minute / 60, minute % 60, minute % 60});
            if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest))
                widest = text;
        }
        QVERIFY2(!widest.trimmed().isEmpty(), "the locale gives no time text");
        QVERIFY2(metrics.horizontalAdvance(widest) <= clock->width(),
                 qPrintable(QStringLiteral("\"%1\" is %2 px wide in %3 %4 pt; the clock is %5 px")
                                .arg(widest)
                                .arg(metrics.horizontalAdvance(widest))
                                .arg(clock->font().family())
                                .arg(clock->font().pointSizeF())
                                .arg(clock->width())));
        // Every sign has a glyph in some installed font: no empty boxes.
        for (const QChar sign : widest) {
            if (!sign.isSpace())
                QVERIFY2(hasGlyphSomewhere(sign, clock->font()),
                         qPrintable(QStringLiteral("no installed font draws '%1'").arg(sign)));
        }
    }

    void captionsStillFitTheirButtons()
    {
        for (const char *name : {"cmdagregar", "cmdeliminar", "cmdfin"}) {
            QPushButton *button = program->button(name);
            // The style's frame and margins around the caption.
            const int room = button->width() - 6;
            QVERIFY2(QFontMetricsF(button->font()).horizontalAdvance(button->text()) <= room, name);
        }
    }

    void theFontHasTheLocalesSize()
    {
        if (!qEnvironmentVariableIsSet("EXPECTED_POINT_SIZE"))
            QSKIP("the size is free in this locale");
        for (const char *name : {"cmdagregar", "List1", "Label3", "lblhora"})
            QCOMPARE(program->window()->findChild<QWidget *>(name)->font().pointSizeF(),
                     qEnvironmentVariable("EXPECTED_POINT_SIZE").toDouble());
    }

    // The whole text is the clock's, in a label of the size it always has, which shows it from
    // its start up to its right edge and nothing beyond.
    void aTimeTooWideIsCutAtTheClocksEdge()
    {
        if (!timeTooWide())
            QSKIP("every time of day fits the clock");
        program = std::make_unique<RunningProgram>(RunningProgram::Start::Later);
        const TestClock evening(*program, {19, 28, 12});
        program->start();
        QLabel *clock = program->label("lblhora");
        QCOMPARE(clock->text(), Runtime::localeTimeText({19, 28, 12}));
        QVERIFY2(QFontMetricsF(clock->font()).horizontalAdvance(clock->text()) > clock->width(),
                 qPrintable(clock->text()));
        QCOMPARE(clock->geometry(), QRect(56, 280, 57, 17));
        QVERIFY(!clock->wordWrap());

        const QImage window = program->window()->grab().toImage();
        const qreal scale = window.devicePixelRatio();
        // Ink: clearly darker than the window's background, which its top left corner shows.
        const int background = qGray(window.pixel(0, 0));
        const auto inked = [&](int fromX, int toX) {
            for (int y = qRound(clock->y() * scale); y < qRound((clock->y() + clock->height()) * scale); ++y)
                for (int x = qRound(fromX * scale); x < qRound(toX * scale); ++x)
                    if (qGray(window.pixel(x, y)) < background - 64)
                        return true;
            return false;
        };
        const int edge = clock->x() + clock->width();
        QVERIFY2(inked(edge - 8, edge), "the text does not reach the clock's right edge");
        QVERIFY2(!inked(edge, program->window()->width()), "the text shows beyond the clock's right edge");
    }

private:
    static bool timeTooWide() { return qEnvironmentVariableIsSet("TIME_TOO_WIDE"); }

    // Whether the font, or one the toolkit falls back on, draws the sign.
    static bool hasGlyphSomewhere(QChar sign, const QFont &font)
    {
        QTextLayout layout(QString(sign), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns()) {
            for (quint32 glyph : run.glyphIndexes())
                if (glyph == 0)
                    return false;
        }
        return true;
    }

    std::unique_ptr<RunningProgram> program;
};

PROGRAM_TEST_MAIN(ClockFontTest)
#include "tst_clock_font.moc"
