// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// How List1 shows its names, added and removed by real clicks and pastes: every row one line
// high whatever its name holds, and the sideways scroll reaching the end of the widest name after
// every append and removal.
#include "program_fixture.h"
#include "runtime/widgets/list_row_delegate.h"
#include "test_main.h"
#include "user_input.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTextLayout>

using namespace UserInput;

namespace {

const QString longName = QStringLiteral("Maria Fernanda de los Angeles Gutierrez Zambrano Villanueva");
const QString twoLines = QString::fromUtf16(u"Ana\nBel\u00E9n");

// "+name" adds a name (pasted, as it may hold a line break); "-row" removes the row.
QStringList steps(std::initializer_list<QString> list)
{
    return QStringList(list);
}

} // namespace

class ListRowsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { program = std::make_unique<RunningProgram>(); }
    void cleanup() { program.reset(); }

    void everyRowOneLineAndTheWidestReachable_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("long then short") << steps({"+" + longName, "+x"}) << QStringList{longName, "x"};
        QTest::newRow("short then long") << steps({"+x", "+" + longName}) << QStringList{"x", longName};
        QTest::newRow("multi-line between single-line")
            << steps({"+uno", "+" + twoLines, "+tres"}) << QStringList{"uno", twoLines, "tres"};
        QTest::newRow("multi-line last") << steps({"+uno", "+" + twoLines}) << QStringList{"uno", twoLines};
        QTest::newRow("tab, carriage return and NUL")
            << steps({"+a\tb", "+c\rd", QStringLiteral("+e") + QChar(0) + "f"})
            << QStringList{"a\tb", "c\rd", QStringLiteral("e") + QChar(0) + "f"};
        QTest::newRow("removal of the widest")
            << steps({"+corto", "+" + longName, "+mediano de largo", "-1"}) << QStringList{"corto", "mediano de largo"};
        QTest::newRow("removal of all but a short one") << steps({"+" + longName, "+x", "-0"}) << QStringList{"x"};
        QTest::newRow("removal of a short one") << steps({"+x", "+" + longName, "-0"}) << QStringList{longName};
        const QString tenThousand = QStringLiteral("Ana Bel\u00E9n ").repeated(1000) + QStringLiteral("FIN");
        QTest::newRow("ten thousand characters")
            << steps({"+" + tenThousand.left(10'000), "+x"}) << QStringList{tenThousand.left(10'000), "x"};
    }
    void everyRowOneLineAndTheWidestReachable()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, items);
        for (const QString &step : steps) {
            if (step.startsWith(u'+'))
                addPasted(step.mid(1));
            else
                removeRow(step.mid(1).toInt());
        }
        QVERIFY(program->items() == items);

        QListWidget *list = program->list();
        const QFontMetrics metrics(list->font());
        int widest = 0;
        for (int row = 0; row < list->count(); ++row) {
            const QRect rect = list->visualItemRect(list->item(row));
            QVERIFY2(rect.height() >= metrics.height() && rect.height() < 2 * metrics.lineSpacing(),
                     qPrintable(QStringLiteral("row %1 is %2 px high").arg(row).arg(rect.height())));
            QCOMPARE(rect.height(), list->visualItemRect(list->item(0)).height());
            QCOMPARE(rect.top(), list->visualItemRect(list->item(0)).top() + row * rect.height());
            widest = std::max(widest, metrics.horizontalAdvance(Runtime::ListRowDelegate::shownText(items[row])));
        }

        // Scrolled to its end, the widest name ends inside the list, and the scroll goes not much
        // further than that.
        QScrollBar *sideways = list->horizontalScrollBar();
        const int reach = sideways->maximum() + list->viewport()->width();
        QVERIFY2(reach >= widest, qPrintable(QStringLiteral("reach %1, widest name %2").arg(reach).arg(widest)));
        QVERIFY2(reach <= std::max(widest + 12, list->viewport()->width()),
                 qPrintable(QStringLiteral("reach %1, widest name %2").arg(reach).arg(widest)));
        QCOMPARE(sideways->isVisible(), widest > list->viewport()->width() - 6);
    }

    // What a row shows: the name on one line, its control characters as marks or blanks, and for a
    // name longer than a row can show, its beginning and a mark that it goes on.
    void rowShowsItsNameOnOneLine_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QStringLiteral("Ana María") << QStringLiteral("Ana María");
        QTest::newRow("line breaks") << QStringLiteral("a\nb\r\nc") + QChar(0x2028) + "d"
                                     << QString::fromUtf16(u"a\u21B5b\u21B5c\u21B5d");
        QTest::newRow("CR LF twice") << QStringLiteral("a\r\n\r\nb") << QString::fromUtf16(u"a\u21B5\u21B5b");
        QTest::newRow("LF CR") << QStringLiteral("a\n\rb") << QString::fromUtf16(u"a\u21B5\u21B5b");
        QTest::newRow("tab") << QStringLiteral("a\tb") << QStringLiteral("a b");
        QTest::newRow("other controls") << QStringLiteral("a") + QChar(0) + QChar(0x1B) + QChar(0x7F) + QChar(0x85)
                                        << QString::fromUtf16(u"a\u2400\u241B\u2421\u21B5");
        QTest::newRow("ten thousand") << QString(10'000, u'x') << QString(10'000, u'x');
        QTest::newRow("one more") << QString(10'001, u'x') << QString(10'000, u'x') + QChar(0x2026);
        QTest::newRow("pair at the cut") << QString(9'999, u'x') + QString::fromUtf16(u"\U0001F600") + "y"
                                         << QString(9'999, u'x') + QChar(0x2026);
    }
    void rowShowsItsNameOnOneLine()
    {
        QFETCH(QString, item);
        QFETCH(QString, shown);
        QCOMPARE(Runtime::ListRowDelegate::shownText(item), shown);
    }

    // The signs for control characters come from a font the system has (fonts-freefont-ttf, which
    // the package depends on): each is a glyph of its own, never the empty box of a missing one.
    void controlCharactersShowAsGlyphsOfTheirOwn()
    {
        QString controls;
        for (char16_t code = 1; code < 0x20; ++code)
            controls += QChar(code);
        controls += QChar(0x7F);
        const QString shown = Runtime::ListRowDelegate::shownText(controls);
        QTextLayout layout(shown, program->list()->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QSet<QPair<QString, quint32>> glyphs;
        for (const QGlyphRun &run : layout.glyphRuns()) {
            for (const quint32 glyph : run.glyphIndexes()) {
                QVERIFY2(glyph != 0, qPrintable(run.rawFont().familyName() + QStringLiteral(" lacks a sign")));
                glyphs.insert({run.rawFont().familyName(), glyph});
            }
        }
        // Line breaks share one sign.
        QCOMPARE(glyphs.size(), QSet<QChar>(shown.begin(), shown.end()).size());
    }

private:
    void addPasted(const QString &name)
    {
        click(program->nameBox());
        press(program->window(), Qt::Key_A, Qt::ControlModifier);
        paste(program->window(), name);
        QVERIFY(program->nameBox()->text() == name);
        click(program->button("cmdagregar"));
    }
    void removeRow(int row)
    {
        clickRow(program->list(), row);
        click(program->button("cmdeliminar"));
    }

    std::unique_ptr<RunningProgram> program;
};

PROGRAM_TEST_MAIN(ListRowsTest)
#include "tst_list_rows.moc"
