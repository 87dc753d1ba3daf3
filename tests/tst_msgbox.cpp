// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// MsgBox offers the single-button box without help: any other button set, a help file or a
// context is a run-time error raised before a box is shown.
#include "program_fixture.h"
#include "test_main.h"

#include "runtime/core/runtime_error.h"
#include "runtime/program/msgbox.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

class TestMsgBox : public QObject {
    Q_OBJECT

private slots:
    void refusesWhatItDoesNotOffer_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<bool>("withHelpFile");
        QTest::addColumn<bool>("withContext");
        QTest::newRow("two buttons") << 1 << false << false;
        QTest::newRow("a help file") << Runtime::vbOKOnly << true << false;
        QTest::newRow("a help context") << Runtime::vbOKOnly << false << true;
    }

    void refusesWhatItDoesNotOffer()
    {
        QFETCH(int, buttons);
        QFETCH(bool, withHelpFile);
        QFETCH(bool, withContext);
        bool boxShown = false;
        RunningProgram program;
        // Were a box shown after all, it is closed so that the test fails instead of waiting.
        QTimer::singleShot(0, program.window(), [&boxShown] {
            if (QWidget *box = QApplication::activeModalWidget()) {
                boxShown = true;
                box->close();
            }
        });
        const Runtime::Argument helpFile = withHelpFile ? Runtime::Argument(1) : Runtime::Argument::omitted();
        const Runtime::Argument context = withContext ? Runtime::Argument(1) : Runtime::Argument::omitted();
        try {
            (void)Runtime::MsgBox(program.form(), QStringLiteral("texto"), buttons, QStringLiteral("título"), helpFile,
                                  context);
            QFAIL(boxShown ? "MsgBox showed a box it does not offer" : "MsgBox returned without an error");
        } catch (const Runtime::RuntimeError &error) {
            QCOMPARE(error.status(), Runtime::InvalidArgument);
            QCOMPARE(error.operation(), Runtime::Operation::MsgBox);
        }
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

} // namespace

PROGRAM_TEST_MAIN(TestMsgBox)
#include "tst_msgbox.moc"
