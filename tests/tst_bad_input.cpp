// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// What a careless or hostile user can feed the window: a name of a mebicharacter pasted in, names
// of control characters, NUL, broken UTF-16, combining marks and right-to-left text, a thousand
// clicks queued at once, and clicks on the window behind its warning. Through it all the program
// must neither crash nor hang, and the list must hold exactly what was typed. (The full list is
// in tst_list_commands.)
#include "program_fixture.h"
#include "test_main.h"
#include "user_input.h"
#include "window_system_waits.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

namespace {

// A name of 2^20 characters: letters, accents, blanks and a tab, as a careless paste brings them.
QString megabyteName()
{
    const QString piece = QStringLiteral("Ñandú  Pérez\tO'Brien-Łukasz ");
    QString name;
    name.reserve(1 << 20);
    while (name.size() < (1 << 20))
        name += piece;
    name.truncate(1 << 20);
    return name;
}

} // namespace

class BadInputTest : public QObject {
    Q_OBJECT

private slots:
    void init() { program = std::make_unique<RunningProgram>(); }
    void cleanup() { program.reset(); }

    void megabyteNamePastedIsAppendedWhole()
    {
        const QString name = megabyteName();
        program->enterName(name, true);
        QVERIFY2(program->nameBox()->text() == name,
                 qPrintable(QStringLiteral("the box holds %1 characters").arg(program->nameBox()->text().size())));

        UserInput::click(program->agregar());
        QCOMPARE(program->items().size(), 1);
        QVERIFY2(program->items().first() == name,
                 qPrintable(QStringLiteral("the item has %1 characters").arg(program->items().first().size())));
        QCOMPARE(program->nameBox()->text(), QString());
        QCOMPARE(QApplication::focusWidget(), program->nameBox());

        clickRow(0);
        UserInput::click(program->eliminar());
        QCOMPARE(program->items(), QStringList());
    }

    void unusualNamesAreKeptAsTheyAre_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("control characters")
            << QStringLiteral("a\tb\nc\rd") + QChar(0x01) + QChar(0x1B) + QChar(0x7F) + QChar(0x85) + QChar(0x2028);
        QTest::newRow("NUL inside") << QStringLiteral("ab") + QChar(0) + QStringLiteral("cd");
        QTest::newRow("NUL alone") << QString(QChar(0));
        QTest::newRow("lone high surrogate") << QStringLiteral("x") + QChar(0xD83D) + QStringLiteral("y");
        QTest::newRow("lone low surrogate") << QString(QChar(0xDE00)) + QStringLiteral("z");
        QTest::newRow("surrogates reversed") << QString(QChar(0xDE00)) + QChar(0xD83D);
        QTest::newRow("high surrogate last") << QStringLiteral("fin") + QChar(0xDBFF);
        QTest::newRow("combining marks stacked")
            << QStringLiteral("e") + QString(40, QChar(0x0301)) + QString(40, QChar(0x0323)) + QStringLiteral("s");
        QTest::newRow("combining mark first") << QString(QChar(0x0308)) + QStringLiteral("ola");
        QTest::newRow("right-to-left") << QStringLiteral("שלום עולם");
        QTest::newRow("mixed directions") << QStringLiteral("Ana ") + QChar(0x202E) + QStringLiteral("مرحبا 123")
                                                 + QChar(0x202C) + QStringLiteral(" fin");
        QTest::newRow("invisible characters") << QString(QChar(0xFEFF)) + QChar(0x200B) + QChar(0x200D) + QChar(0x2060);
        QTest::newRow("noncharacters") << QString(QChar(0xFFFE)) + QChar(0xFFFF);
    }
    void unusualNamesAreKeptAsTheyAre()
    {
        QFETCH(QString, name);
        program->addName(QStringLiteral("antes"));
        program->enterName(name, true);
        QVERIFY(program->nameBox()->text() == name);
        UserInput::click(program->agregar());
        program->addName(QStringLiteral("despues"));
        QVERIFY(program->items() == QStringList({QStringLiteral("antes"), name, QStringLiteral("despues")}));

        // Removing it leaves its neighbours as they were.
        clickRow(1);
        UserInput::click(program->eliminar());
        QCOMPARE(program->items(), QStringList({QStringLiteral("antes"), QStringLiteral("despues")}));

        // And removing a neighbour leaves it as it was.
        program->enterName(name, true);
        UserInput::click(program->agregar());
        clickRow(0);
        UserInput::click(program->eliminar());
        QVERIFY(program->items() == QStringList({QStringLiteral("despues"), name}));
        QCOMPARE(program->referenceCounts(), baselineReferenceCounts());
    }

    // The clicks go into the window's event queue all at once, the way a stuck mouse button or an
    // impatient user fills it, and are handled one by one afterwards.
    void thousandQueuedClicksAppendAThousandNames()
    {
        QWindow *window = program->window()->windowHandle();
        const QPointF button = program->button("cmdagregar")->geometry().center();
        const QPointF global = window->mapToGlobal(button.toPoint());
        for (int i = 0; i < 1000; ++i) {
            QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonPress, button, button, global,
                                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonRelease, button, button, global,
                                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        }
        QCOMPARE(program->list()->count(), 0);

        QTRY_COMPARE_WITH_TIMEOUT(program->list()->count(), 1000, 120000);
        // The first click takes the box's initial blank, every later one the emptied box.
        QStringList expected(1000, QString());
        expected[0] = QStringLiteral(" ");
        QCOMPARE(program->items(), expected);
        QCOMPARE(program->nameBox()->text(), QString());
        QCOMPARE(QApplication::focusWidget(), program->nameBox());
        QCOMPARE(program->referenceCounts(), baselineReferenceCounts());
    }

    // Many clicks on the window behind the warning, "Eliminar" among them: one warning, and the
    // list as it was.
    void clicksBehindTheWarningDoNothing()
    {
        program->addName(QStringLiteral("Ana"));
        program->addName(QStringLiteral("Luis"));

        QWidget *boxDuringClicks = nullptr;
        int visibleBoxes = 0;
        QStringList itemsDuringClicks;
        ModalBoxWatcher watcher([&](QWidget *box) {
            for (int i = 0; i < 20; ++i) {
                UserInput::click(program->eliminar());
                UserInput::click(program->agregar());
                UserInput::clickRow(program->list(), 0);
            }
            boxDuringClicks = QApplication::activeModalWidget();
            for (QWidget *widget : QApplication::topLevelWidgets())
                visibleBoxes += qobject_cast<QMessageBox *>(widget) && widget->isVisible();
            itemsDuringClicks = program->items();
            ModalBoxWatcher::clickFirstButton(box);
        });

        UserInput::click(program->eliminar());
        QCOMPARE(watcher.seen().size(), std::size_t(1));
        QCOMPARE(watcher.seen().front().text, warningPrompt);
        QVERIFY(boxDuringClicks);
        QCOMPARE(visibleBoxes, 1);
        QCOMPARE(itemsDuringClicks, QStringList({"Ana", "Luis"}));

        // Nothing was kept for later either.
        QCoreApplication::processEvents();
        QCOMPARE(watcher.seen().size(), std::size_t(1));
        QCOMPARE(program->items(), QStringList({"Ana", "Luis"}));
        QVERIFY(program->list()->selectionModel()->selectedIndexes().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), program->nameBox(), Wait::windowSystemMs);

        // The same clicks reach the window once the warning is closed.
        UserInput::click(program->agregar());
        QCOMPARE(program->items(), QStringList({"Ana", "Luis", ""}));
    }

private:
    void clickRow(int row)
    {
        UserInput::clickRow(program->list(), row);
        QCOMPARE(program->list()->selectionModel()->selectedIndexes().size(), 1);
        QCOMPARE(program->list()->selectionModel()->selectedIndexes().first().row(), row);
    }

    std::unique_ptr<RunningProgram> program;
};

PROGRAM_TEST_MAIN(BadInputTest)
#include "tst_bad_input.moc"
