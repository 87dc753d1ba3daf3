// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// Form1 as built: every control at its place and size, with its text and font, and the window's
// fixed client area, at whatever scale the screen has.
#include "mainwindow/form1_description.h"
#include "program_fixture.h"
#include "test_main.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWindow>

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each data row, not just each test, so every row
    // starts with a new window.
    void init() { program = std::make_unique<RunningProgram>(); }
    // Destroys the window before the next init(). The assignment there builds the new program
    // before it lets go of an old one, so without this two would exist at once.
    void cleanup() { program.reset(); }

    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    // QWidget::size() leaves out the title bar and the frame, so 370 by 305 is the client area
    // alone.
    void clientAreaIsFixed()
    {
        QWidget *window = program->window();
        QCOMPARE(window->size(), QSize(370, 305));
        QCOMPARE(window->minimumSize(), QSize(370, 305));
        QCOMPARE(window->maximumSize(), QSize(370, 305));
        QCOMPARE(window->windowTitle(), QStringLiteral("Agregar y borrar Items"));
        QVERIFY(!window->isMinimized() && !window->isMaximized());
        // A variant runs at the scale it names.
        const qreal scale = window->devicePixelRatio();
        // Without the variable any scale is accepted; with it, the window must really run at that
        // scale, or the size check below would prove nothing about the variant.
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QCOMPARE(scale, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        // The native window reports device-independent pixels too. At a scale of 1.25 both sides
        // round 462.5 and 381.25 to 463 by 381.
        QCOMPARE(window->windowHandle()->size() * scale, QSize(qRound(370 * scale), qRound(305 * scale)));
    }

    // Rectangles are x, y, width and height. Label1 ends at 8 + 401 = 409, past the window's 370,
    // which is intended and has its own test below.
    void controlGeometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("Label1") << "Label1" << QRect(8, 16, 401, 17);
        QTest::newRow("Label2") << "Label2" << QRect(24, 64, 65, 17);
        QTest::newRow("txtnombre") << "txtnombre" << QRect(96, 64, 153, 25);
        QTest::newRow("cmdagregar") << "cmdagregar" << QRect(296, 64, 49, 25);
        QTest::newRow("cmdeliminar") << "cmdeliminar" << QRect(296, 104, 49, 25);
        QTest::newRow("cmdfin") << "cmdfin" << QRect(296, 144, 49, 25);
        QTest::newRow("List1") << "List1" << QRect(24, 104, 225, 147);
        QTest::newRow("Label3") << "Label3" << QRect(8, 280, 33, 17);
        QTest::newRow("lblhora") << "lblhora" << QRect(56, 280, 57, 17);
    }
    void controlGeometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        QWidget *widget = program->window()->findChild<QWidget *>(name);
        QVERIFY(widget);
        // geometry() is relative to the widget's parent, so a control moved into a nested
        // container would need other numbers here.
        QCOMPARE(widget->geometry(), pixels);
        QVERIFY(widget->isVisible());
        QVERIFY(widget->isEnabled());
    }

    // The label keeps its full width and the window clips it. QRect::right() is x + width - 1,
    // hence the + 1: 8 + 401 - 1 + 1 = 409. The visible region is in the label's own coordinates,
    // so its edge is 370 - 8 = 362.
    void bannerIsCutAtTheRightEdge()
    {
        QWidget *banner = program->label("Label1");
        QCOMPARE(banner->geometry().right() + 1, 409);
        QCOMPARE(program->window()->width(), 370);
        QCOMPARE(banner->visibleRegion().boundingRect().right() + 1, 370 - banner->x());
    }

    // lblhora has no row because its text follows the clock, and List1 has none because a list has
    // no text of its own.
    void initialTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("Label1") << "Label1"
                                << "    UNIVERSIDAD  TALVERIA";
        QTest::newRow("Label2") << "Label2"
                                << "NOMBRE :";
        QTest::newRow("txtnombre") << "txtnombre"
                                   << " ";
        QTest::newRow("cmdagregar") << "cmdagregar"
                                    << "Agregar";
        QTest::newRow("cmdeliminar") << "cmdeliminar"
                                     << "Eliminar";
        QTest::newRow("cmdfin") << "cmdfin"
                                << "Salir";
        QTest::newRow("Label3") << "Label3"
                                << "Hora :";
    }
    void initialTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QObject *widget = program->window()->findChild<QWidget *>(name);
        QVERIFY(widget);
        // Reading the property by name lets one comparison serve labels, buttons and the line edit
        // without a cast. A widget lacking it would give an empty string and fail its row.
        QCOMPARE(widget->property("text").toString(), text);
        // Plain text keeps a caption from being taken for markup, and without word wrap a long
        // caption is cut and not broken into lines.
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
            QVERIFY(!label->wordWrap());
        }
    }

    void fonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("weight");
        QTest::addColumn<QStringList>("families");
#ifdef _WIN32
        // Never the bitmap faces MS Sans Serif and Small Fonts, which hold none of these sizes and
        // weights: Windows' own TrueType stand-in, or under Wine Liberation Sans or Wine's Tahoma.
        const QStringList condensed{"DejaVu Sans Condensed", "Liberation Sans Narrow", "Arial", "Tahoma"};
        const QStringList sans{"Microsoft Sans Serif", "Liberation Sans", "Tahoma"};
#else
        const QStringList condensed{"DejaVu Sans Condensed", "DejaVu Sans", "Liberation Sans Narrow"};
        const QStringList sans{"Liberation Sans"};
#endif
        QTest::newRow("Label1") << "Label1" << 12.0 << 700 << condensed;
        QTest::newRow("Label2") << "Label2" << 8.25 << 700 << sans;
        QTest::newRow("txtnombre") << "txtnombre" << 12.0 << 700 << sans;
        for (const char *name : {"cmdagregar", "cmdeliminar", "cmdfin", "List1", "Label3", "lblhora"})
            QTest::newRow(name) << name << 7.5 << 400 << sans;
    }
    void fonts()
    {
        QFETCH(QString, name);
        QFETCH(double, points);
        QFETCH(int, weight);
        QFETCH(QStringList, families);
        QWidget *widget = program->window()->findChild<QWidget *>(name);
        QCOMPARE(widget->font().pointSizeF(), points);
        QCOMPARE(widget->font().weight(), weight);
        // What is drawn: a face that draws the size and weight asked, not the nearest it holds.
        const QFontInfo resolved(widget->font());
        QVERIFY2(families.contains(resolved.family()), qPrintable(resolved.family()));
        QCOMPARE(resolved.pointSizeF(), points);
        QCOMPARE(resolved.weight(), weight);
        QVERIFY(!resolved.italic() && !resolved.underline() && !resolved.strikeOut());
    }

    // Each caption must be readable whole inside its control, a twelve-hour time text included.
    void captionsFit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("Agregar") << "cmdagregar"
                                 << "Agregar";
        QTest::newRow("Eliminar") << "cmdeliminar"
                                  << "Eliminar";
        QTest::newRow("Salir") << "cmdfin"
                               << "Salir";
        QTest::newRow("Hora") << "Label3"
                              << "Hora :";
        QTest::newRow("NOMBRE") << "Label2"
                                << "NOMBRE :";
        // A fixed time is measured instead of the label's current text, so the result does not
        // depend on the hour of the run.
        QTest::newRow("24-hour time") << "lblhora"
                                      << "23:58:58";
#ifndef _WIN32
        // On Windows the font is sized for the user's own time format alone: GDI's advances in
        // whole pixels make a 12-hour text wider than the label where the user's format has 24.
        QTest::newRow("12-hour time") << "lblhora"
                                      << "12:58:58 PM";
#endif
    }
    void captionsFit()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QWidget *widget = program->window()->findChild<QWidget *>(name);
        const QFontMetrics metrics(widget->font());
        // A button gives up 4 pixels to its border, so a 49-pixel button leaves 45 for its
        // caption. A label may use its whole width, 57 for lblhora.
        const int room = qobject_cast<QPushButton *>(widget) ? widget->width() - 4 : widget->width();
        QVERIFY2(metrics.horizontalAdvance(text) <= room,
                 qPrintable(QStringLiteral("%1 px in %2 px").arg(metrics.horizontalAdvance(text)).arg(room)));
        QVERIFY(metrics.height() <= widget->height());
    }

    // The rest of what the commands rely on (an empty, unsorted list with nothing selected, a box
    // that takes any length, no default button, labels that never take the focus) the tests of
    // the commands, the focus and the texts show by using it.
    void defaultsOtherCodeReliesOn()
    {
        // With single selection the list has at most one selected row, so one index is enough to
        // say what "Eliminar" takes.
        QCOMPARE(program->list()->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(program->nameBox()->echoMode(), QLineEdit::Normal);
    }

    // Checks the image data first and then that the window carries the same picture.
    void iconIsAPaletteImageWithAMask()
    {
        // Image data that cannot be parsed gives a null image of size 0 by 0, which the size check
        // catches before any pixel is read.
        const QImage icon(MainWindow::form1IconXpm);
        QCOMPARE(icon.size(), QSize(32, 32));
        QCOMPARE(icon.format(), QImage::Format_Indexed8);
        QVERIFY(icon.colorCount() <= 256);
        QVERIFY(icon.hasAlphaChannel());
        // Each pixel is either fully transparent or fully opaque: a mask has no half-transparent
        // edge.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                QVERIFY(qAlpha(icon.pixel(x, y)) == 0 || qAlpha(icon.pixel(x, y)) == 255);
        QVERIFY(!program->window()->windowIcon().isNull());
        // Images of different formats do not compare equal even when they look the same, so both
        // sides are converted to ARGB32 first.
        QCOMPARE(program->window()->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
                 icon.convertToFormat(QImage::Format_ARGB32));
    }

private:
    std::unique_ptr<RunningProgram> program;
};

// The moc output is included after this line because a Q_OBJECT class defined in a source file
// needs its generated code in the same translation unit.
PROGRAM_TEST_MAIN(LayoutTest)
#include "tst_layout.moc"
