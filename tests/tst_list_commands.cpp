// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// "Agregar" and "Eliminar", driven by real clicks and keys on the running program: the
// edge cases, every step of both that can fail through the fault seam, the full 32768-item list,
// the warning, and keyboard use.
#include "failing_steps.h"
#include "program_fixture.h"
#include "runtime/core/clock.h"
#include "runtime/core/error_text.h"
#include "runtime/core/runtime_error.h"
#include "runtime/forms/listbox.h"
#include "stderr_capture.h"
#include "test_main.h"
#include "user_input.h"
#include "window_system_waits.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

using Runtime::Operation;
using namespace UserInput;

// Makes Closing known to Qt's metatype system, through which a test data column of that type is
// stored and fetched.
Q_DECLARE_METATYPE(Closing)

namespace {

// The status injected in the failure rows that do not play memory running out. The hexadecimal
// text in failingStep_data() must be changed along with it.
constexpr Runtime::Status failure = static_cast<Runtime::Status>(0x80004005);

// A name of exactly 100,000 16-bit characters: Latin, a blank, a surrogate pair, right-to-left.
QString hundredThousandCharacters()
{
    const QString piece = QString::fromUtf16(u"Ana \u00F1\U0001F600\u05E9\u05DD ");
    // Counted in 16-bit units: "Ana " is 4, the accented letter 1, the surrogate pair 2, the two
    // Hebrew letters 2 and the last blank 1. Repeating whole pieces 10,000 times gives 100,000 and
    // never splits the pair.
    Q_ASSERT(piece.size() == 10);
    return piece.repeated(10'000);
}

} // namespace

// Each test drives a new program through its window and then compares four things: the items, the
// name box, the keyboard focus and the reference counts. A ModalBoxWatcher has to exist before the
// click that may open a box, because the click returns only after the box has closed. Failures are
// injected through a fault plan, and the tests then check how far the command got, what was
// reported and that the program still works.
class ListCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // The program starts with an empty list and one space in the name box; tests that count items
    // or read the box depend on that.
    void init() { program = std::make_unique<RunningProgram>(); }
    void cleanup() { program.reset(); }

    // --- Agregar ---------------------------------------------------------------------------

    void addTakesTheTextAsTyped_data()
    {
        // The flag says how the text gets into the box: the 100,000-character name is pasted as a
        // whole, the others are not.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("pasted");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("blanks only") << QStringLiteral("   ") << false;
        QTest::newRow("blanks around") << QStringLiteral("  Ana Mar\u00EDa  ") << false;
        QTest::newRow("Spanish letters") << QString::fromUtf16(u"\u00D1and\u00FA P\u00E9rez") << false;
        QTest::newRow("surrogate pairs") << QString::fromUtf16(u"\U0001F600 \U0001D11E\U00020B9F") << false;
        QTest::newRow("right-to-left") << QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD")
                                       << false;
        QTest::newRow("mixed directions")
            << QString::fromUtf16(u"Ana \u0645\u062D\u0645\u062F 42 \u200F!\u200E") << false;
        QTest::newRow("pasted, 100000 characters") << hundredThousandCharacters() << true;
    }
    // The text must come through unchanged twice, from the keyboard or clipboard into the box and
    // from the box into the list, with no trimming or normalising on the way.
    void addTakesTheTextAsTyped()
    {
        QFETCH(QString, name);
        QFETCH(bool, pasted);
        program->enterName(name, pasted);
        // The lengths are compared first so that a cut text shows as two numbers. The contents go
        // through QVERIFY, which does not print the texts when they differ.
        QCOMPARE(program->nameBox()->text().size(), name.size());
        QVERIFY(program->nameBox()->text() == name);

        // Taken after the text is in and just before the click, so a difference afterwards can
        // only come from the command.
        const auto references = program->referenceCounts();
        const ModalBoxWatcher watcher;
        click(program->agregar());
        QCOMPARE(program->list()->count(), 1);
        QVERIFY(program->list()->item(0)->text() == name);
        QCOMPARE(program->nameBox()->text(), QString());
        QVERIFY(hasFocus(program->nameBox()));
        QCOMPARE(program->referenceCounts(), references);
        QVERIFY(watcher.seen().empty());
    }

    // Right after start the box holds one space; pressing again appends an empty item.
    void addRightAfterStartThenAgain()
    {
        QCOMPARE(program->nameBox()->text(), QStringLiteral(" "));
        click(program->agregar());
        QCOMPARE(program->items(), QStringList{QStringLiteral(" ")});
        QCOMPARE(program->nameBox()->text(), QString());
        QVERIFY(hasFocus(program->nameBox()));
        click(program->agregar());
        // The extra parentheses are needed: braces do not shield commas from the preprocessor, and
        // QCOMPARE would see too many arguments.
        QCOMPARE(program->items(), (QStringList{QStringLiteral(" "), QString()}));
        QVERIFY(hasFocus(program->nameBox()));
    }

    // Equal names are separate items; nothing looks for an existing one before the append.
    void addDuplicateKeepsBoth()
    {
        program->addName(QStringLiteral("Ana"));
        program->addName(QStringLiteral("Ana"));
        QCOMPARE(program->items(), (QStringList{"Ana", "Ana"}));
    }

    // The new item goes to the end, index 3, not next to the selected one, so index 1 still means
    // "b".
    void addWhileSelectedAppendsAndLeavesTheSelection()
    {
        program->addNames({"a", "b", "c"});
        clickRow(program->list(), 1);
        QCOMPARE(listIndex(), 1);
        program->addName(QStringLiteral("d"));
        QCOMPARE(program->items(), (QStringList{"a", "b", "c", "d"}));
        QCOMPARE(listIndex(), 1);
        QCOMPARE(program->list()->selectedItems().value(0)->text(), QStringLiteral("b"));
    }

    // --- Eliminar --------------------------------------------------------------------------

    void removeWithNothingSelectedWarns_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::newRow("empty list") << QStringList{};
        QTest::newRow("items, none selected") << QStringList{"a", "b"};
    }
    // The half-typed name shows that the warning leaves the box's text alone and only brings the
    // focus back to it. With items present but none selected, no item may be taken in place of a
    // selected one.
    void removeWithNothingSelectedWarns()
    {
        QFETCH(QStringList, names);
        program->addNames(names);
        program->enterName(QStringLiteral("a medias"));
        const auto references = program->referenceCounts();
        const ModalBoxWatcher watcher;
        click(program->eliminar());
        QCOMPARE(watcher.seen().size(), std::size_t(1));
        QVERIFY(isWarning(watcher.seen().front()));
        QCOMPARE(program->items(), names);
        QCOMPARE(program->nameBox()->text(), QStringLiteral("a medias"));
        QVERIFY(hasFocus(program->nameBox()));
        QCOMPARE(program->referenceCounts(), references);
    }

    // Unlike the warning, a successful removal leaves the focus on the button, so the user can see
    // it and press again. The second click is what proves that the selection is really gone.
    void removeTakesExactlyTheSelectedItem()
    {
        program->addNames({"a", "b", "c"});
        clickRow(program->list(), 1);
        const auto references = program->referenceCounts();
        {
            // The block ends this watcher before the second one is made, so each counts the boxes
            // of its own click only.
            const ModalBoxWatcher watcher;
            click(program->eliminar());
            QVERIFY(watcher.seen().empty());
        }
        QCOMPARE(program->items(), (QStringList{"a", "c"}));
        QCOMPARE(focused(), program->eliminar()); // not moved into the box
        QCOMPARE(program->referenceCounts(), references);
        // Nothing is selected afterwards: a further click warns instead of taking a neighbour.
        QCOMPARE(listIndex(), -1);
        QVERIFY(program->list()->selectedItems().isEmpty());
        const ModalBoxWatcher watcher;
        click(program->eliminar());
        QCOMPARE(watcher.seen().size(), std::size_t(1));
        QVERIFY(isWarning(watcher.seen().front()));
        QCOMPARE(program->items(), (QStringList{"a", "c"}));
    }

    // After the last item goes the index must be -1 and not 0; otherwise the second click would
    // try to remove from an empty list and report an error in place of the warning.
    void removeTheOnlyItemThenWarn()
    {
        program->addName(QStringLiteral("solo"));
        clickRow(program->list(), 0);
        click(program->eliminar());
        QCOMPARE(program->list()->count(), 0);
        const ModalBoxWatcher watcher;
        click(program->eliminar());
        QCOMPARE(watcher.seen().size(), std::size_t(1));
        QVERIFY(isWarning(watcher.seen().front()));
        QVERIFY(hasFocus(program->nameBox()));
    }

    void removeOneOfTwoEqualNames_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("first of the two") << 0;
        QTest::newRow("second of the two") << 2;
    }
    // The two names read the same, so the texts alone cannot tell which was removed. The item
    // pointers are noted beforehand and compared by address, which shows that the other "Ana" is
    // the one still there.
    void removeOneOfTwoEqualNames()
    {
        QFETCH(int, row);
        program->addNames({"Ana", "Luis", "Ana"});
        // The equal names are at rows 0 and 2, so 2 - row is the one that stays: 2 when row is 0,
        // and 0 when row is 2.
        const int kept = 2 - row;
        QListWidgetItem *keptItem = program->list()->item(kept);
        QListWidgetItem *luis = program->list()->item(1);
        clickRow(program->list(), row);
        click(program->eliminar());
        QCOMPARE(program->items(), (row == 0 ? QStringList{"Luis", "Ana"} : QStringList{"Ana", "Luis"}));
        // With row 0 removed, "Luis" moves up to 0 and the kept item to 1. With row 2 removed,
        // both stay where they were, at 1 and 0.
        QVERIFY(program->list()->item(row == 0 ? 1 : 0) == keptItem);
        QVERIFY(program->list()->item(row == 0 ? 0 : 1) == luis);
    }

    // --- The warning -----------------------------------------------------------------------

    void warningShowsItsFixedContents()
    {
        // These properties can be read only while the box exists, so they are checked in the
        // callback. Its last step closes the box, which lets the click on "Eliminar" return; what
        // the watcher recorded is checked after that.
        const ModalBoxWatcher watcher([](QWidget *box) {
            auto *message = qobject_cast<QMessageBox *>(box);
            QVERIFY(message);
            QCOMPARE(message->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
            QCOMPARE(message->icon(), QMessageBox::NoIcon);
            QVERIFY(message->iconPixmap().isNull());
            QCOMPARE(message->textFormat(), Qt::PlainText);
            QCOMPARE(message->windowModality(), Qt::ApplicationModal);
            ModalBoxWatcher::clickFirstButton(box);
        });
        click(program->eliminar());
        QCOMPARE(watcher.seen().size(), std::size_t(1));
        const SeenBox &box = watcher.seen().front();
        QCOMPARE(box.className, QStringLiteral("QMessageBox"));
        QCOMPARE(box.text, warningPrompt);
        // The fixed lengths guard against a change to the shared constants themselves, which the
        // comparisons with them would not notice.
        QCOMPARE(box.text.size(), 38);
        QCOMPARE(box.title, warningTitle);
        QCOMPARE(box.title.size(), 11);
        // The accented letter must be one character. Read in the wrong encoding, its two UTF-8
        // bytes would make the title 12 characters long.
        QCOMPARE(box.title.at(9), QChar(0x00F3));
        QCOMPARE(box.buttons, QStringList{QStringLiteral("Aceptar")});
        QVERIFY(!box.hasIcon);
        QVERIFY(box.applicationModal);
    }

    // While the warning is open a click on the window's buttons does nothing, and the clock still
    // changes.
    void warningIsModalAndTheClockRuns()
    {
        const TestClock countingClock(*program);
        QLabel *clock = program->label("lblhora");
        // The callback only records its findings. They are checked after the click has returned,
        // because a failed check inside the callback would leave it before the box is closed.
        bool agregarBlocked = false, eliminarBlocked = false, clockMoved = false;
        const ModalBoxWatcher watcher([&](QWidget *box) {
            const int items = program->list()->count();
            const QString text = program->nameBox()->text();
            const int errors = program->untrappedErrors();
            click(program->agregar());
            // isDown() is included so that a blocked click does not leave the button drawn as
            // pressed.
            agregarBlocked = program->list()->count() == items && program->nameBox()->text() == text
                             && !program->agregar()->isDown();
            click(program->eliminar());
            // The same box must still be the active one: a second warning on top of it would mean
            // that the handler had been entered again.
            eliminarBlocked = QApplication::activeModalWidget() == box && program->untrappedErrors() == errors;
            const QString before = clock->text();
            const int reads = countingClock.readings();
            // qWaitFor keeps the event loop running, so the timer can tick while the box is open.
            // Both a new text and a new clock reading are asked for, which ties the change in the
            // label to a tick.
            clockMoved = QTest::qWaitFor([&] { return clock->text() != before && countingClock.readings() > reads; },
                                         Wait::windowSystemMs);
            ModalBoxWatcher::clickFirstButton(box);
        });
        click(program->eliminar());
        QCOMPARE(watcher.seen().size(), std::size_t(1));
        QVERIFY(agregarBlocked);
        QVERIFY(eliminarBlocked);
        QVERIFY(clockMoved);
        QCOMPARE(program->list()->count(), 0);
        QCOMPARE(program->nameBox()->text(), QStringLiteral(" "));
    }

    // One row per way of closing the box. The box has a single button, so no way of closing it may
    // count as a different answer.
    void warningClosedAnyWayResumesTheHandler_data()
    {
        QTest::addColumn<Closing>("how");
        for (const Closing how : {Closing::Button, Closing::Escape, Closing::Close, Closing::Reject})
            QTest::newRow(qPrintable(closingName(how))) << how;
    }
    // The move of the focus to the name box comes after the warning in the handler, so finding it
    // there shows that the rest of the handler ran.
    void warningClosedAnyWayResumesTheHandler()
    {
        QFETCH(Closing, how);
        program->addName(QStringLiteral("uno"));
        const auto references = program->referenceCounts();
        const ModalBoxWatcher watcher([how](QWidget *box) { closeBox(box, how); });
        click(program->eliminar());
        QCOMPARE(watcher.seen().size(), std::size_t(1));
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(hasFocus(program->nameBox()));
        QCOMPARE(program->items(), QStringList{"uno"});
        QCOMPARE(program->referenceCounts(), references);
    }

    // --- Keyboard --------------------------------------------------------------------------

    void spaceClicksTheFocusedButton()
    {
        program->enterName(QStringLiteral("Ana"));
        press(program->window(), Qt::Key_Tab);
        QCOMPARE(focused(), program->agregar());
        press(program->window(), Qt::Key_Space);
        QCOMPARE(program->items(), QStringList{"Ana"});
        QCOMPARE(program->nameBox()->text(), QString());
        QVERIFY(hasFocus(program->nameBox()));

        // The append put the focus back in the box, so the count starts there again: the first Tab
        // reaches "Agregar", the second "Eliminar".
        press(program->window(), Qt::Key_Tab);
        press(program->window(), Qt::Key_Tab);
        QCOMPARE(focused(), program->eliminar());
        // Nothing is selected, so Space brings up the warning. Escape is sent to the box and not
        // to the main window, which is blocked meanwhile.
        const ModalBoxWatcher watcher([](QWidget *box) { press(box, Qt::Key_Escape); });
        press(program->window(), Qt::Key_Space);
        QCOMPARE(watcher.seen().size(), std::size_t(1));
        QVERIFY(isWarning(watcher.seen().front()));
        QVERIFY(hasFocus(program->nameBox()));
    }

    // Moves and selects with keys alone until the last click. The Tab order is Agregar, Eliminar,
    // Salir, the list and the name box, so Shift+Tab from the box lands on the list.
    void arrowKeysSelectWhatEliminarRemoves()
    {
        program->addNames({"a", "b", "c", "d"});
        QVERIFY(hasFocus(program->nameBox()));
        press(program->window(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), program->list());
        press(program->window(), Qt::Key_Home);
        QCOMPARE(listIndex(), 0);
        // Home selected row 0, so two steps down reach row 2, "c". Two Shift+Tabs then lead back
        // over "Salir" to "Eliminar", and leaving the list must not drop the selection.
        press(program->window(), Qt::Key_Down);
        press(program->window(), Qt::Key_Down);
        QCOMPARE(listIndex(), 2);
        press(program->window(), Qt::Key_Backtab, Qt::ShiftModifier);
        press(program->window(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), program->eliminar());
        press(program->window(), Qt::Key_Space);
        QCOMPARE(program->items(), (QStringList{"a", "b", "d"}));

        // The removal left the focus on "Eliminar", so two Tabs lead over "Salir" to the list. Of
        // the three items left, End goes to row 2 and Up to row 1, "b".
        press(program->window(), Qt::Key_Tab);
        press(program->window(), Qt::Key_Tab);
        QCOMPARE(focused(), program->list());
        press(program->window(), Qt::Key_End);
        press(program->window(), Qt::Key_Up);
        QCOMPARE(listIndex(), 1);
        click(program->eliminar());
        QCOMPARE(program->items(), (QStringList{"a", "d"}));
    }

    // --- Failure tables --------------------------------------------------------------------

    // Two names in the list, "tres" in the box, the second name selected or none; then the
    // command is clicked with one operation failing, with a status of its own or as memory that
    // runs out. Every reference is given back before the error is reported; the error, and only
    // it, reaches the report of untrapped errors (one box naming the operation, the control and
    // the status, and the same line on standard error); the program goes on with its list.
    void failingStep_data()
    {
        QTest::addColumn<FailingStep>("step");
        QTest::addColumn<Runtime::Status>("status");
        QTest::addColumn<QString>("hex"); // the status as the box writes it in hexadecimal
        // Each step gives two rows, one per status, since running out of memory must follow the
        // same path as an ordinary failure.
        for (const FailingStep &step : failingSteps) {
            QTest::newRow(step.tag) << step << failure << "0x80004005";
            QTest::addRow("%s, out of memory", step.tag) << step << Runtime::OutOfMemory << "0x8007000E";
        }
    }
    // The order matters: the starting state is set up and checked before the fault is planned, so
    // that preparing the row cannot use up the failing call. The step's flags then say which
    // effects the command had already had when it failed.
    void failingStep()
    {
        QFETCH(FailingStep, step);
        QFETCH(Runtime::Status, status);
        QFETCH(QString, hex);
        const QStringList before{"uno", "dos"};
        const QStringList appended{"uno", "dos", "tres"};

        const TestClock clock(*program);
        program->addNames(before);
        program->enterName(QStringLiteral("tres"));
        if (step.selected)
            clickRow(program->list(), 1);
        // The later checks compare with the baseline and not with a count taken here, so they mean
        // something only if the program is at the baseline now.
        QCOMPARE(program->referenceCounts(), baselineReferenceCounts());
        const int errors = program->untrappedErrors();
        const std::string control(step.control);
        // Built from the same status, control and operation as the planned fault, so the box must
        // show exactly the error that was raised.
        const QString expectedError = Runtime::errorBoxText(Runtime::RuntimeError(status, control, step.operation));

        // A count taken after the click could not tell whether a reference was released before or
        // after the report. These are taken while the error box is open; the warning is left out
        // because the command is still at work then.
        std::vector<std::vector<int>> countsWhileErrorBoxOpen;
        const ModalBoxWatcher watcher([&](QWidget *box) {
            if (box->objectName() == u"untrappedErrorBox")
                countsWhileErrorBoxOpen.push_back(program->referenceCounts());
            ModalBoxWatcher::clickFirstButton(box);
        });
        QStringList reportLines;
        {
            // The lines are read before the capture goes out of scope. The fault plan is declared
            // last and so ends first, before the program is asked to go on.
            StderrCapture stderrCapture;
            const FaultPlanGuard faults(*program, {{control, step.operation, status, step.onCall}});
            click(program->button(step.command));
            reportLines = stderrCapture.reportLines();
        }
        QCOMPARE(program->untrappedErrors(), errors + 1);
        const auto &seen = watcher.seen();
        // A step that fails after the warning gives two boxes, the warning first and the error
        // last, which is why the ends of the list are used below.
        QCOMPARE(seen.size(), std::size_t(step.warned ? 2 : 1));
        if (step.warned)
            QVERIFY(isWarning(seen.front()));
        const SeenBox &box = seen.back();
        QCOMPARE(box.objectName, QStringLiteral("untrappedErrorBox"));
        QVERIFY(box.applicationModal);
        QCOMPARE(box.text, expectedError);
        QVERIFY2(box.text.contains(QString::fromUtf8(Runtime::operationName(step.operation))), qPrintable(box.text));
        // Some operations involve no control. Their text must then leave the name out altogether
        // and not show an empty pair of quotes, as the next check makes sure.
        if (!step.control.empty())
            QVERIFY2(box.text.contains(u'«' + QString::fromUtf8(step.control) + u'»'), qPrintable(box.text));
        QVERIFY2(!box.text.contains(QStringLiteral("«»")), qPrintable(box.text));
        // The status is looked for in both decimal and hexadecimal form.
        QVERIFY2(box.text.contains(QString::number(status)) && box.text.contains(hex), qPrintable(box.text));
        // The box leads with a plain sentence; standard error has the technical line.
        QCOMPARE(reportLines.size(), 1);
        QVERIFY2(box.text.endsWith(QStringLiteral("\n\n") + reportLines.front()), qPrintable(box.text));

        // Every reference is back where it started, and was so already when the error was reported.
        QCOMPARE(countsWhileErrorBoxOpen, std::vector<std::vector<int>>{baselineReferenceCounts()});
        QCOMPARE(program->referenceCounts(), baselineReferenceCounts());
        // A failure does not undo the steps before it. When the append worked and emptying the box
        // failed, the name is in the list and still in the box as well.
        QCOMPARE(program->items(), step.appended ? appended : before);
        QCOMPARE(program->nameBox()->text(), step.boxEmptied ? QString() : QStringLiteral("tres"));
        QVERIFY(focused());
        // No failing step moves the focus: it stays on the button that was clicked, whichever part
        // of the command was reached.
        QCOMPARE(focused()->objectName(), QString::fromUtf8(step.command));
        // No failing step removes the item or changes the selection, so "dos" is still selected at
        // index 1, or nothing is.
        QCOMPARE(listIndex(), step.selected ? 1 : -1);

        verifyTheProgramGoesOn(*program, clock);
    }

    // --- The full list ---------------------------------------------------------------------

    void fullListRefusesTheNextAppend()
    {
        // All but the last item go straight into the list control, which spares 32,767 rounds of
        // typing and clicking. The last one goes in through the window, so the command itself is
        // shown to reach the limit.
        Runtime::ListBox &list = listBox();
        for (int i = 0; i < Runtime::ListBox::MaximumItems - 1; ++i)
            QVERIFY(list.AddItem(QString::number(i)) == Runtime::Ok);
        program->addName(QStringLiteral("\u00FAltimo"));
        // 32768 items have the indexes 0 to 32767, and 32767 is the largest value of the 16-bit
        // index that listIndex() reads.
        QCOMPARE(program->list()->count(), 32768);
        QCOMPARE(program->list()->item(32767)->text(), QStringLiteral("\u00FAltimo"));

        // The next append is a failure like any other: reported, the box keeps its text.
        program->enterName(QStringLiteral("de m\u00E1s"));
        const auto references = program->referenceCounts();
        const int errors = program->untrappedErrors();
        {
            const ModalBoxWatcher watcher;
            click(program->agregar());
            QCOMPARE(watcher.seen().size(), std::size_t(1));
            QCOMPARE(watcher.seen().front().text,
                     Runtime::errorBoxText(Runtime::RuntimeError(Runtime::ListFull, list.name(), Operation::AddItem)));
        }
        QCOMPARE(program->untrappedErrors(), errors + 1);
        QCOMPARE(program->list()->count(), 32768);
        // The first item and the last two are compared to show that the refused append neither
        // replaced nor shifted anything.
        QCOMPARE(program->list()->item(0)->text(), QStringLiteral("0"));
        QCOMPARE(program->list()->item(32766)->text(), QStringLiteral("32766"));
        QCOMPARE(program->list()->item(32767)->text(), QStringLiteral("\u00FAltimo"));
        QCOMPARE(program->nameBox()->text(), QStringLiteral("de m\u00E1s"));
        QCOMPARE(focused(), program->agregar());
        QCOMPARE(program->referenceCounts(), references);
        // The limit holds for an insertion at a given position too, not only for an append at the
        // end.
        QVERIFY(list.AddItem(QStringLiteral("x"), 0) == Runtime::ListFull);

        // The program goes on: the last position is selected, read and removed.
        clickRow(program->list(), 32767);
        // The highest index must come back as it is; one more would not fit in 16 bits and could
        // not be told from a negative value.
        QCOMPARE(listIndex(), 32767);
        QCOMPARE(program->list()->selectedItems().value(0)->text(), QStringLiteral("\u00FAltimo"));
        {
            const ModalBoxWatcher watcher;
            click(program->eliminar());
            QVERIFY(watcher.seen().empty());
        }
        QCOMPARE(program->list()->count(), 32767);
        QCOMPARE(program->list()->item(32766)->text(), QStringLiteral("32766"));
        QCOMPARE(listIndex(), -1);

        // And there is room for one again.
        click(program->agregar());
        // The refused append left its text in the box, so this click adds it with no new typing.
        QCOMPARE(program->list()->count(), 32768);
        QCOMPARE(program->list()->item(32767)->text(), QStringLiteral("de m\u00E1s"));
        QCOMPARE(program->referenceCounts(), references);
    }

private:
    // Where the window's keyboard focus is (also while another window, an error box, is active).
    QWidget *focused() const { return program->window()->focusWidget(); }
    // The window is active again and the user's keyboard focus is in the widget.
    bool hasFocus(QWidget *widget) const
    {
        // The window remembers its focus widget even while another window is active, so that part
        // is checked at once. The application's focus comes back only when the window is active
        // again, which the windowing system may do later, so that part is waited for.
        return focused() == widget
               && QTest::qWaitFor([widget] { return QApplication::focusWidget() == widget; }, Wait::windowSystemMs);
    }

    // The cast to a reference throws std::bad_cast if the control is of another type, so a mix-up
    // cannot go on with a null pointer.
    Runtime::ListBox &listBox() const { return dynamic_cast<Runtime::ListBox &>(*program->form().find("List1")); }
    // Asks the control and not the Qt list, so the tests see the index the way the control reports
    // it. -1 means that nothing is selected; -2 marks a failed call and so cannot be mistaken for
    // it.
    int listIndex() const
    {
        std::int16_t index = -2;
        if (listBox().ListIndex(index) != Runtime::Ok)
            return -2;
        return index;
    }

    // Holds the program of the current data row; it is empty between cleanup() and the next
    // init().
    std::unique_ptr<RunningProgram> program;
};

PROGRAM_TEST_MAIN(ListCommandsTest)
#include "tst_list_commands.moc"
