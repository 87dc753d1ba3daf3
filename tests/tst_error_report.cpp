// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// What the user reads when a command fails: one plain Spanish sentence for the kind of failure,
// then the technical line that names the operation, the control and the status; the box's button
// looks like the warning's.
#include "program_fixture.h"
#include "runtime/core/error_text.h"
#include "runtime/core/status.h"
#include "runtime/forms/listbox.h"
#include "test_main.h"
#include "user_input.h"

#include <QLineEdit>
#include <QPushButton>

using Runtime::Operation;

// Injects a failing status into one runtime operation, clicks "cmdagregar" and inspects the single
// box that opens. Each run builds its own program and sets up the watcher before the click, so the
// box is recorded as it appears. The fault plan is scoped to the click alone, and the checks
// follow once it is gone.
class ErrorReportTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after every data row, even one that failed early. Without it, make_unique
    // would build the next program before the assignment destroyed the old one.
    void cleanup() { program.reset(); }

    void theBoxLeadsWithAPlainSentence_data()
    {
        QTest::addColumn<Runtime::Status>("status");
        QTest::addColumn<QString>("text");
        // The status is printed as a signed 32-bit number and in hexadecimal: 0x8000000B is
        // 2147483659 unsigned, and less 4294967296 gives -2147483637.
        QTest::newRow("the list is full")
            << Runtime::ListFull
            << QStringLiteral("La lista está llena: admite como máximo 32768 nombres; elimine alguno para agregar otro."
                              "\n\nError en tiempo de ejecución: AddItem de «List1» falló con el estado -2147483637 "
                              "(0x8000000B).");
        QTest::newRow("memory ran out")
            << Runtime::OutOfMemory
            << QStringLiteral("No quedó memoria libre para terminar la operación.\n\nError en tiempo de ejecución: "
                              "AddItem de «List1» falló con el estado -2147024882 (0x8007000E).");
        QTest::newRow("any other status")
            << static_cast<Runtime::Status>(0x80004005)
            << QStringLiteral("La operación no se pudo completar.\n\nError en tiempo de ejecución: AddItem de «List1» "
                              "falló con el estado -2147467259 (0x80004005).");
        // A named status without a sentence of its own gets the same general one as the bare
        // number above.
        QTest::newRow("an invalid argument")
            << Runtime::InvalidArgument
            << QStringLiteral("La operación no se pudo completar.\n\nError en tiempo de ejecución: AddItem de «List1» "
                              "falló con el estado -2147024809 (0x80070057).");
    }
    void theBoxLeadsWithAPlainSentence()
    {
        QFETCH(Runtime::Status, status);
        QFETCH(QString, text);
        program = std::make_unique<RunningProgram>();
        const ModalBoxWatcher watcher;
        {
            const FaultPlanGuard faults(*program, {{"List1", Operation::AddItem, status}});
            UserInput::click(program->button("cmdagregar"));
        }
        // A failed comparison returns from the test, so front() is never called on an empty list.
        QCOMPARE(watcher.seen().size(), std::size_t(1));
        const SeenBox &box = watcher.seen().front();
        QCOMPARE(box.objectName, QStringLiteral("untrappedErrorBox"));
        QCOMPARE(box.text, text);
        QCOMPARE(box.title, QStringLiteral("Agregar y borrar Items"));
        QCOMPARE(box.buttons, QStringList{"Aceptar"});
    }

    void theButtonCarriesNoIcon()
    {
        program = std::make_unique<RunningProgram>();
        // Starts as true so that only an inspected box can clear it.
        bool buttonHasIcon = true;
        const ModalBoxWatcher watcher([&](QWidget *box) {
            const auto buttons = box->findChildren<QPushButton *>();
            // The count is tested first, which keeps front() off an empty list; any count but one
            // leaves the flag true.
            buttonHasIcon = buttons.size() != 1 || !buttons.front()->icon().isNull();
            ModalBoxWatcher::clickFirstButton(box);
        });
        {
            // Here reading the name fails, not AddItem.
            const FaultPlanGuard faults(*program, {{"txtnombre", Operation::TextRead, Runtime::OutOfMemory}});
            UserInput::click(program->button("cmdagregar"));
        }
        QCOMPARE(watcher.seen().size(), std::size_t(1));
        QVERIFY(!buttonHasIcon);
    }

private:
    std::unique_ptr<RunningProgram> program;
};

PROGRAM_TEST_MAIN(ErrorReportTest)
#include "tst_error_report.moc"
