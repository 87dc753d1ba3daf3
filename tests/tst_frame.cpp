// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// The frame every handler runs in, and its failure rule: whichever step fails, every reference is
// given back before the error is reported, the error reaches the report of untrapped errors (one
// box naming the operation, the control and the status, and the same line on standard error), and
// the program goes on with its list. A failure that keeps coming is not shown again once its box is
// closed, and memory running out while the report shows an error stays in the frame.
#include "program_fixture.h"
#include "runtime/core/fault_plan.h"
#include "runtime/core/operation.h"
#include "runtime/core/untrapped_error_report.h"
#include "startup/handler_frame.h"
#include "startup/this_program_description.h"
#include "stderr_capture.h"
#include "test_main.h"
#include "user_input.h"
#include "window_system_waits.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <new>
#include <string>

using Runtime::Operation;

// What raises the handler.
enum class Trigger { Agregar, Eliminar, Load, Timer };

Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Trigger)

namespace {

constexpr Runtime::Status failure = static_cast<Runtime::Status>(0x80004005);

void failingBody(Runtime::Form &window)
{
    Runtime::raise(failure, window.name(), Operation::EventHandling);
}

} // namespace

class FrameTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { program.reset(); }

    // One row per step of Load and of the clock's tick that can fail, and one per way a handler
    // succeeds. `trigger` is what raises the handler: a click on a button (with or without a
    // selected name), the window's Load, or a tick of the timer. `boxes` are the modal boxes the
    // user sees, in order. The failing steps of the commands are played by tst_list_commands.
    void everyStepReleasesWhatItHoldsAndReportsItsFailure_data()
    {
        QTest::addColumn<Trigger>("trigger");
        QTest::addColumn<bool>("select");
        QTest::addColumn<QString>("control");
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<int>("onCall");
        QTest::addColumn<QStringList>("boxes");

        const QStringList none;
        const QStringList error{"error"};
        const QStringList warning{warningTitle};

        QTest::newRow("Agregar succeeds")
            << Trigger::Agregar << false << "" << Operation::ControlReference << 0 << none;
        QTest::newRow("Eliminar succeeds, selection")
            << Trigger::Eliminar << true << "" << Operation::ControlReference << 0 << none;
        QTest::newRow("Eliminar succeeds, warning")
            << Trigger::Eliminar << false << "" << Operation::ControlReference << 0 << warning;

        QTest::newRow("Load succeeds") << Trigger::Load << false << "" << Operation::ControlReference << 0 << none;
        QTest::newRow("Load: Time") << Trigger::Load << false << "" << Operation::Time << 1 << error;
        QTest::newRow("Load: time text") << Trigger::Load << false << "" << Operation::TimeText << 1 << error;
        QTest::newRow("Load: Caption write")
            << Trigger::Load << false << "lblhora" << Operation::CaptionWrite << 1 << error;

        QTest::newRow("Timer succeeds") << Trigger::Timer << false << "" << Operation::ControlReference << 0 << none;
        QTest::newRow("Timer: Time") << Trigger::Timer << false << "" << Operation::Time << 1 << error;
        QTest::newRow("Timer: time text") << Trigger::Timer << false << "" << Operation::TimeText << 1 << error;
        QTest::newRow("Timer: Caption write")
            << Trigger::Timer << false << "lblhora" << Operation::CaptionWrite << 1 << error;
    }
    void everyStepReleasesWhatItHoldsAndReportsItsFailure()
    {
        QFETCH(Trigger, trigger);
        QFETCH(bool, select);
        QFETCH(QString, control);
        QFETCH(Operation, operation);
        QFETCH(int, onCall);
        QFETCH(QStringList, boxes);
        const bool fails = onCall > 0;

        program = std::make_unique<RunningProgram>(RunningProgram::Start::Later);
        const TestClock clock(*program);
        if (trigger != Trigger::Load) {
            startWithTwoNamesAndOneTyped(select);
            if (QTest::currentTestFailed())
                return;
        }

        const int errorsBefore = program->untrappedErrors();
        std::vector<std::vector<int>> countsWhileErrorBoxOpen;
        ModalBoxWatcher watcher([&](QWidget *box) {
            if (box->objectName() == u"untrappedErrorBox")
                countsWhileErrorBoxOpen.push_back(program->referenceCounts());
            ModalBoxWatcher::clickFirstButton(box);
        });
        QStringList reportLines;
        {
            StderrCapture stderrCapture;
            const FaultPlanGuard plan(
                *program, fails ? std::vector<Runtime::Fault>{{control.toStdString(), operation, failure, onCall}}
                                : std::vector<Runtime::Fault>{});
            raiseTheHandler(trigger, fails, clock);
            if (QTest::currentTestFailed())
                return;
            QTRY_VERIFY2_WITH_TIMEOUT(watcher.seen().size() >= std::size_t(boxes.size())
                                          && !QApplication::activeModalWidget(),
                                      "the boxes did not all open and close", Wait::windowSystemMs);
            reportLines = stderrCapture.reportLines();
        }

        // Every reference is back where it started, and was so already when the error was reported.
        QCOMPARE(program->referenceCounts(), baselineReferenceCounts());
        for (const auto &counts : countsWhileErrorBoxOpen)
            QCOMPARE(counts, baselineReferenceCounts());

        // The error, and only it, reached the report of untrapped errors.
        QCOMPARE(program->untrappedErrors() - errorsBefore, fails ? 1 : 0);
        QCOMPARE(boxesAsSeen(watcher), boxes);
        if (fails) {
            verifyTheBoxNamesTheFailure(watcher.seen().back(), control, operation, reportLines);
            if (QTest::currentTestFailed())
                return;
        } else {
            QCOMPARE(reportLines, QStringList());
        }

        verifyTheProgramGoesOn(*program, clock);
    }

    // A clock failing on every tick: once the user has closed its box, the same failure is only
    // written, so the window can be used again. (When it is shown anew, after a quiet second, is
    // the report's policy: tst_untrapped_error_report plays it on a clock of its own.)
    void aFailureThatKeepsComingIsNotShownAgainOnceClosed()
    {
        program = std::make_unique<RunningProgram>();
        const auto status = static_cast<Runtime::Status>(0x80004001);
        const Runtime::Fault everyTick{"lblhora", Operation::CaptionWrite, status, 1, 1'000'000};
        // The box is closed only after the failure has come again while it was open.
        ModalBoxWatcher watcher([this](QWidget *box) {
            const int seen = program->untrappedErrors();
            ModalBoxWatcher::closeWhen(box, [this, seen] { return program->untrappedErrors() > seen + 5; });
        });
        {
            StderrCapture stderrCapture;
            FaultPlanGuard plan(*program, {everyTick});
            QTRY_VERIFY_WITH_TIMEOUT(watcher.seen().size() == 1 && !QApplication::activeModalWidget(), 10000);
            const int afterClose = program->untrappedErrors();
            QTRY_VERIFY_WITH_TIMEOUT(program->untrappedErrors() > afterClose + 200, 10000);
            QCOMPARE(watcher.seen().size(), std::size_t(1));
            program->addName(QStringLiteral("sigue"));
            QCOMPARE(program->items(), QStringList{QStringLiteral("sigue")});
            QVERIFY(!stderrCapture.reportLines().isEmpty());
        }

        QTRY_VERIFY2_WITH_TIMEOUT(!QApplication::activeModalWidget(), "a box is still open", Wait::windowSystemMs);
        QCOMPARE(program->referenceCounts(), baselineReferenceCounts());
    }

    // Memory runs out as the report makes its box: the frame still gives the window back and
    // returns the error's status, and nothing leaves into the toolkit.
    void memoryRunningOutInTheReportStaysInTheFrame()
    {
        struct BoxCannotBeMade : Runtime::UntrappedErrorReport::Output {
            QStringList lines;
            void writeLine(const QString &line) override { lines << line; }
            void showBox(const QString &) override { throw std::bad_alloc(); }
        } output;
        Runtime::FaultPlan faults;
        Runtime::Clock clock;
        Runtime::UntrappedErrorReport report(output, [] { return std::int64_t(0); });
        Runtime::Form window(Startup::thisProgramDescription, {faults, clock, report});

        Runtime::Status status = Runtime::Ok;
        try {
            status = Startup::handler<failingBody>(window);
        } catch (...) {
            QFAIL("an exception left the handler frame");
        }
        QCOMPARE(status, failure);
        QCOMPARE(report.reported(), 1);
        QCOMPARE(output.lines,
                 QStringList{Runtime::RuntimeError(failure, "Form1", Operation::EventHandling).message()});
        QCOMPARE(window.referenceCount(), 1);
    }

private:
    // The window shown with two names in the list and a third typed into the box, and the second
    // name selected if asked.
    void startWithTwoNamesAndOneTyped(bool select)
    {
        program->start();
        program->addNames({"uno", "dos"});
        program->enterName(QStringLiteral("tres"));
        if (select) {
            UserInput::clickRow(program->list(), 1);
            QCOMPARE(program->list()->selectionModel()->selectedIndexes().size(), 1);
        }
    }

    // Raises the handler as the user or the run time does, with only the window's own references
    // held before; for a tick, waits until it has been handled (and, failing, reported).
    void raiseTheHandler(Trigger trigger, bool fails, const TestClock &clock)
    {
        const int errorsBefore = program->untrappedErrors();
        const int readingsBefore = clock.readings();
        if (trigger != Trigger::Load)
            QCOMPARE(program->referenceCounts(), baselineReferenceCounts());
        switch (trigger) {
        case Trigger::Agregar: UserInput::click(program->agregar()); break;
        case Trigger::Eliminar: UserInput::click(program->eliminar()); break;
        case Trigger::Load: program->start(); break;
        case Trigger::Timer:
            if (fails)
                QTRY_VERIFY2_WITH_TIMEOUT(
                    program->untrappedErrors() > errorsBefore && !QApplication::activeModalWidget(),
                    "the failing tick was not reported, or its box did not close", Wait::windowSystemMs);
            else
                QTRY_VERIFY2_WITH_TIMEOUT(clock.readings() > readingsBefore + 2, "the clock did not tick",
                                          Wait::windowSystemMs);
            break;
        }
    }

    // The boxes in the order they opened: "error" for the report's box, the title for any other.
    static QStringList boxesAsSeen(const ModalBoxWatcher &watcher)
    {
        QStringList seen;
        for (const SeenBox &box : watcher.seen())
            seen << (box.objectName == u"untrappedErrorBox" ? QStringLiteral("error") : box.title);
        return seen;
    }

    // The report's box is modal and names the operation, the control (if any) and the status; it
    // leads with a plain sentence, and standard error has the technical line alone.
    static void verifyTheBoxNamesTheFailure(const SeenBox &box, const QString &control, Operation operation,
                                            const QStringList &reportLines)
    {
        QVERIFY(box.applicationModal);
        QVERIFY2(box.text.contains(QString::fromUtf8(Runtime::operationName(operation))), qPrintable(box.text));
        QVERIFY2(box.text.contains(control.isEmpty() ? QString() : u'«' + control + u'»'), qPrintable(box.text));
        QVERIFY2(!box.text.contains(QStringLiteral("«»")), qPrintable(box.text));
        QVERIFY2(box.text.contains(QString::number(failure)) && box.text.contains(QStringLiteral("0x80004005")),
                 qPrintable(box.text));
        QCOMPARE(reportLines.size(), 1);
        QVERIFY2(box.text.endsWith(QStringLiteral("\n\n") + reportLines.front()), qPrintable(box.text));
    }

    std::unique_ptr<RunningProgram> program;
};

PROGRAM_TEST_MAIN(FrameTest)
#include "tst_frame.moc"
