// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// The keyboard as the user meets it: the focus starts in the name box, Tab and Shift+Tab walk the
// five focusable controls in their order, Enter and Esc do nothing, Space presses a button, and the
// toolkit's own texts are Spanish. Keys go in through the window, as the windowing system sends them.
#include "program_fixture.h"
#include "test_main.h"
#include "window_system_waits.h"

#include "runtime/forms/control.h"
#include "startup/this_program_description.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QWindow>

class FocusTest : public QObject {
    Q_OBJECT

private slots:
    void init() { program = std::make_unique<RunningProgram>(); }
    void cleanup() { program.reset(); }

    void focusStartsInTheNameBox()
    {
        QCOMPARE(QApplication::focusWidget(), program->nameBox());
        QCOMPARE(program->nameBox()->text(), QStringLiteral(" "));
        QCOMPARE(program->list()->count(), 0);
        QVERIFY(program->list()->selectionModel()->selectedIndexes().isEmpty());
    }

    // Under bare Xvfb no window manager hands the new window the keyboard: keys typed on the X
    // server's keyboard right after the window appears must still reach the name box.
    void keysTypedAtStartReachTheNameBox()
    {
        if (QGuiApplication::platformName() != u"xcb")
            QSKIP("types on a real X server's keyboard");
        program.reset();
        Runtime::Program running(Startup::thisProgramDescription);
        Runtime::Form &form = running.form();
        running.start();
        QVERIFY2(QTest::qWaitForWindowExposed(form.widget(), Wait::windowSystemMs), "the window was not shown");
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {"type", "--delay", "20", "Ana"}), 0);
        auto *nameBox = qobject_cast<QLineEdit *>(form.find("txtnombre")->widget());
        QTRY_COMPARE_WITH_TIMEOUT(nameBox->text(), QStringLiteral(" Ana"), Wait::windowSystemMs);
        QVERIFY(form.widget()->isActiveWindow());
    }

    void tabWalksTheControlsInOrderAndWraps_data()
    {
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<QStringList>("visited");
        const QStringList forward{"cmdagregar", "cmdeliminar", "cmdfin", "List1", "txtnombre"};
        QTest::newRow("Tab") << false << forward;
        QTest::newRow("Shift+Tab") << true << QStringList{"List1", "cmdfin", "cmdeliminar", "cmdagregar", "txtnombre"};
    }
    void tabWalksTheControlsInOrderAndWraps()
    {
        QFETCH(bool, backwards);
        QFETCH(QStringList, visited);
        QStringList seen;
        for (int press = 0; press < visited.size(); ++press) {
            pressKey(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            QVERIFY2(!qobject_cast<QLabel *>(focus), qPrintable(focus->objectName()));
            seen << focus->objectName();
        }
        QCOMPARE(seen, visited);
    }

    void labelsNeverTakeTheFocus_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"Label1", "Label2", "Label3", "lblhora"})
            QTest::newRow(name) << name;
    }
    void labelsNeverTakeTheFocus()
    {
        QFETCH(QString, name);
        QLabel *label = program->label(name.toStdString());
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(program->window()->windowHandle(), Qt::LeftButton, {},
                          label->mapTo(program->window(), QPoint(2, 2)));
        QCOMPARE(QApplication::focusWidget(), program->nameBox());
    }

    void enterInTheNameBoxPressesNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter (keypad)") << int(Qt::Key_Enter);
    }
    void enterInTheNameBoxPressesNothing()
    {
        QFETCH(int, key);
        ModalBoxWatcher boxes;
        program->nameBox()->setText(QStringLiteral("Ana"));
        pressKey(Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QVERIFY2(Wait::eventLoopCaughtUp(50), "the event loop did not catch up after the key");
        QCOMPARE(program->list()->count(), 0);
        QCOMPARE(program->nameBox()->text(), QStringLiteral("Ana"));
        QCOMPARE(QApplication::focusWidget(), program->nameBox());
        QVERIFY(boxes.seen().empty());
    }

    void escapeDoesNotCloseTheWindow()
    {
        pressKey(Qt::Key_Escape);
        QVERIFY2(Wait::eventLoopCaughtUp(50), "the event loop did not catch up after the key");
        QVERIFY(program->window()->isVisible());
        QVERIFY(!program->form().hasEnded());
        QCOMPARE(QApplication::focusWidget(), program->nameBox());
    }

    void spaceOnAFocusedButtonClicksIt()
    {
        pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), program->button("cmdagregar"));
        pressKey(Qt::Key_Space);
        // "Agregar" appended the box's one space and gave the focus back to the box.
        QCOMPARE(program->items(), QStringList{" "});
        QCOMPARE(program->nameBox()->text(), QString());
        QCOMPARE(QApplication::focusWidget(), program->nameBox());
    }

    void nameBoxContextMenuIsSpanish()
    {
        std::unique_ptr<QMenu> menu(program->nameBox()->createStandardContextMenu());
        QStringList texts;
        for (QAction *action : menu->actions())
            texts << action->text().section(u'\t', 0, 0).remove(u'&');
        for (const char *expected : {"Deshacer", "Cortar", "Copiar", "Pegar"})
            QVERIFY2(texts.contains(QString::fromUtf8(expected)), qPrintable(texts.join(u", ")));
    }

private:
    // A key pressed and released, delivered to the window the way the windowing system delivers it.
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(program->window()->windowHandle(), key, modifiers);
    }

    std::unique_ptr<RunningProgram> program;
};

PROGRAM_TEST_MAIN(FocusTest)
#include "tst_focus.moc"
