// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// In the user's locale, set by the test's environment (CTest runs it once per locale, with the
// system's fonts and with DejaVu alone), every time of day fits the clock label in the window's
// default font, and the buttons' captions still fit their buttons. Where the environment names
// the point size the Latin locales keep (EXPECTED_POINT_SIZE), the window's font has it.
#include "program_fixture.h"
#include "test_main.h"

#include "runtime/core/clock.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLabel>
#include <QPushButton>
#include <QTextLayout>

class ClockFontTest : public QObject {
    Q_OBJECT

private slots:
    void init() { program = std::make_unique<RunningProgram>(); }
    void cleanup() { program.reset(); }

    void everyTimeOfDayFitsTheClock()
    {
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

    void latinLocalesKeepTheirSize()
    {
        if (!qEnvironmentVariableIsSet("EXPECTED_POINT_SIZE"))
            QSKIP("the size is free in this locale");
        QCOMPARE(program->label("lblhora")->font().pointSizeF(),
                 qEnvironmentVariable("EXPECTED_POINT_SIZE").toDouble());
    }

private:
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
