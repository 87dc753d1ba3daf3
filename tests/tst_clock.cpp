// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// The clock label: written by Load before the window is first seen, rewritten on every tick of the
// 1 ms timer (also while the warning of "Eliminar" is open), repainted only when its text changes,
// and a failing write reported in one box however many ticks fail.
#include "mainwindow/form1_description.h"
#include "program_fixture.h"
#include "runtime/core/clock.h"
#include "runtime/core/error_text.h"
#include "runtime/core/runtime_error.h"
#include "stderr_capture.h"
#include "test_main.h"
#include "user_input.h"
#include "window_system_waits.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <optional>

namespace {

using MainWindow::lblhora;
using Runtime::Operation;
using Runtime::TimeOfDay;

QLabel *clockLabel(const Runtime::Form &form)
{
    return qobject_cast<QLabel *>(form.find(lblhora)->widget());
}

int captionWrites(RunningProgram &program)
{
    return program.faultPlan().calls(lblhora, Operation::CaptionWrite);
}

// Notes what the clock label shows when the test clock is read the second time after it was set,
// which is what the first refresh after the setting wrote.
class FirstRefreshAfterSet {
public:
    [[nodiscard]] FirstRefreshAfterSet(TestClock &clock, QLabel *label) : clock_(clock)
    {
        clock.onReading = [this, label] {
            if (clock_.readingsSinceSet() == 2)
                text_ = label->text();
        };
    }
    ~FirstRefreshAfterSet() { clock_.onReading = {}; }

    bool seen() const { return clock_.readingsSinceSet() >= 2; }
    QString text() const { return text_; }

private:
    TestClock &clock_;
    QString text_;
};

// What the clock label looked like when it was first shown and first painted, and how often it is
// painted.
class LabelSight : public QObject {
public:
    std::optional<QString> whenShown;
    std::optional<QString> whenFirstPainted;
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QString text = static_cast<QLabel *>(watched)->text();
        if (event->type() == QEvent::Show && !whenShown)
            whenShown = text;
        if (event->type() == QEvent::Paint) {
            if (!whenFirstPainted)
                whenFirstPainted = text;
            ++paints;
        }
        return false;
    }
};

} // namespace

Q_DECLARE_METATYPE(TimeOfDay)

class ClockTest : public QObject {
    Q_OBJECT

private slots:
    void timeIsWrittenBeforeTheWindowIsFirstSeen()
    {
        RunningProgram program(RunningProgram::Start::Later);
        const TestClock clock(program, {13, 45, 12});
        LabelSight sight;
        clockLabel(program.form())->installEventFilter(&sight);

        program.start();
        QVERIFY2(QTest::qWaitForWindowExposed(program.window(), Wait::windowSystemMs), "the window was not shown");
        QTRY_VERIFY2_WITH_TIMEOUT(sight.whenFirstPainted, "the clock was never painted", Wait::windowSystemMs);
        const QString time = Runtime::localeTimeText({13, 45, 12});
        QCOMPARE(sight.whenShown.value_or("(never shown)"), time);
        QCOMPARE(sight.whenFirstPainted.value_or("(never painted)"), time);
    }

    void unchangedTextIsWrittenAgainWithoutRepaint()
    {
        RunningProgram program;
        TestClock clock(program, {13, 45, 12});
        QLabel *label = program.label(lblhora);
        LabelSight sight;
        label->installEventFilter(&sight);
        const FaultPlanGuard counting(program, {});

        // A new text is painted; with it goes whatever else was still to be painted.
        clock.set({13, 45, 13});
        QTRY_COMPARE_WITH_TIMEOUT(label->text(), Runtime::localeTimeText({13, 45, 13}), Wait::windowSystemMs);
        QTRY_VERIFY2_WITH_TIMEOUT(sight.paints > 0, "the clock's new text was not painted", Wait::windowSystemMs);

        sight.paints = 0;
        const int written = captionWrites(program);
        QTRY_VERIFY2_WITH_TIMEOUT(captionWrites(program) >= written + 200, "the clock was not written 200 times more",
                                  Wait::windowSystemMs);
        QCOMPARE(label->text(), Runtime::localeTimeText({13, 45, 13}));
        QCOMPARE(sight.paints, 0);
    }

    void clockChangeShowsFromTheNextTick_data()
    {
        QTest::addColumn<TimeOfDay>("before");
        QTest::addColumn<TimeOfDay>("after");
        QTest::newRow("set back an hour") << TimeOfDay{14, 30, 0} << TimeOfDay{13, 30, 0};
        QTest::newRow("across midnight") << TimeOfDay{23, 59, 59} << TimeOfDay{0, 0, 0};
    }
    void clockChangeShowsFromTheNextTick()
    {
        QFETCH(TimeOfDay, before);
        QFETCH(TimeOfDay, after);
        RunningProgram program;
        TestClock clock(program, before);
        QTRY_COMPARE_WITH_TIMEOUT(program.label(lblhora)->text(), Runtime::localeTimeText(before),
                                  Wait::windowSystemMs);

        const FirstRefreshAfterSet firstRefresh(clock, program.label(lblhora));
        clock.set(after);
        QTRY_VERIFY2_WITH_TIMEOUT(firstRefresh.seen(), "the clock was not refreshed after it was set",
                                  Wait::windowSystemMs);
        QCOMPARE(firstRefresh.text(), Runtime::localeTimeText(after));
        QVERIFY(!firstRefresh.text().isEmpty());
    }

    void ticksGoOnWhileTheWarningIsOpen()
    {
        RunningProgram program;
        TestClock clock(program, {9, 0, 0});
        const FaultPlanGuard counting(program, {});
        int writesWhileOpen = 0;
        QString shownWhileOpen;
        ModalBoxWatcher watcher([&](QWidget *box) {
            const int writtenBefore = captionWrites(program);
            clock.set({10, 0, 0});
            ModalBoxWatcher::closeWhen(
                box, [&, writtenBefore] { return captionWrites(program) >= writtenBefore + 20; },
                [&, writtenBefore] {
                    writesWhileOpen = captionWrites(program) - writtenBefore;
                    shownWhileOpen = program.label(lblhora)->text();
                });
        });

        UserInput::click(program.eliminar());
        QCOMPARE(watcher.seen().size(), 1u);
        QCOMPARE(watcher.seen().front().text, warningPrompt);
        QVERIFY2(writesWhileOpen >= 20, qPrintable(QString::number(writesWhileOpen)));
        QCOMPARE(shownWhileOpen, Runtime::localeTimeText({10, 0, 0}));
    }

    // A failing write at a tick, and at every tick while its box is open: left at the failing
    // write with everything released, one box however many ticks fail, the others written to
    // standard error at most once a second with every failure counted, and the clock going on once
    // the writes succeed.
    void failingCaptionWriteIsReportedOnce()
    {
        // Load writes first; the first tick's write is the second.
        const int firstFailingWrite = 2;
        const Runtime::Status status = Runtime::ListFull;
        // At a tick a millisecond, enough to keep the box open for more than a second.
        const int failingWrites = 1500;
        RunningProgram program(RunningProgram::Start::Later);
        TestClock clock(program, {13, 45, 12});
        const int reportedBefore = program.untrappedErrors();
        int reportedWhileOpen = 0;
        std::vector<int> countsWhileOpen;
        QElapsedTimer open;
        qint64 openMilliseconds = 0;
        ModalBoxWatcher watcher([&](QWidget *box) {
            open.start();
            ModalBoxWatcher::closeWhen(
                box, [&] { return captionWrites(program) >= firstFailingWrite + failingWrites; },
                [&] {
                    reportedWhileOpen = program.untrappedErrors() - reportedBefore;
                    countsWhileOpen = program.referenceCounts();
                    openMilliseconds = open.elapsed();
                });
        });
        QStringList lines;
        {
            StderrCapture stderrCapture;
            const FaultPlanGuard faults(
                program, {{std::string(lblhora), Operation::CaptionWrite, status, firstFailingWrite, failingWrites}});
            program.start();
            QTRY_VERIFY_WITH_TIMEOUT(!countsWhileOpen.empty(), Wait::windowSystemMs);
            QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), Wait::windowSystemMs);
            lines = stderrCapture.reportLines();
        }
        QCOMPARE(watcher.seen().size(), 1u);
        const SeenBox &box = watcher.seen().front();
        QCOMPARE(box.objectName, QStringLiteral("untrappedErrorBox"));
        const Runtime::RuntimeError error(status, lblhora, Operation::CaptionWrite);
        QCOMPARE(box.text, Runtime::errorBoxText(error));
        QCOMPARE(reportedWhileOpen, failingWrites);
        QCOMPARE(countsWhileOpen, baselineReferenceCounts());

        // The first failure as it was shown; then one line at most every second while the box was
        // open, each with the failures since the line before; then the rest, once it was closed.
        QVERIFY(lines.size() >= 2);
        QCOMPARE(lines.front(), error.message());
        static const QRegularExpression repeated(QStringLiteral("^(.*) \\((\\d+) veces\\)$"));
        static const QRegularExpression rest(
            QStringLiteral("^(\\d+) errores más mientras el aviso estaba abierto\\.$"));
        int counted = 1;
        for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
            const auto match = repeated.match(lines[i]);
            QVERIFY2(match.hasMatch() || lines[i] == error.message(), qPrintable(lines[i]));
            QCOMPARE(match.hasMatch() ? match.captured(1) : lines[i], error.message());
            counted += match.hasMatch() ? match.captured(2).toInt() : 1;
        }
        QVERIFY2(lines.size() - 2 <= openMilliseconds / 1000 + 1, qPrintable(lines.join(u'\n')));
        const auto last = rest.match(lines.back());
        QVERIFY2(last.hasMatch(), qPrintable(lines.back()));
        counted += last.captured(1).toInt();
        QCOMPARE(counted, failingWrites);

        // The program goes on: the clock runs again, no second box opens, the list takes a name.
        clock.set({14, 0, 0});
        QTRY_COMPARE_WITH_TIMEOUT(program.label(lblhora)->text(), Runtime::localeTimeText({14, 0, 0}),
                                  Wait::windowSystemMs);
        QVERIFY(program.window()->isVisible());
        QCOMPARE(watcher.seen().size(), 1u);
        QCOMPARE(program.untrappedErrors() - reportedBefore, failingWrites);
        QCOMPARE(program.referenceCounts(), baselineReferenceCounts());
        program.addName(QStringLiteral("uno"));
        QCOMPARE(program.items(), QStringList{"uno"});
    }

    // Load's box opens while the program is starting, before the window is shown: the timer runs,
    // but none of its ticks reaches the clock until Load has returned, and then the clock goes on.
    void noTickIsHandledWhileTheBoxOfAFailedLoadIsOpen()
    {
        RunningProgram program(RunningProgram::Start::Later);
        TestClock clock(program, {13, 45, 12});
        const TimerExpirations expirations(program);
        QVERIFY(expirations.watching());
        int writesWhileOpen = -1;
        bool shownWhileOpen = true;
        ModalBoxWatcher watcher([&](QWidget *box) {
            const int expiredAtOpen = expirations.count();
            ModalBoxWatcher::closeWhen(
                box, [&, expiredAtOpen] { return expirations.count() >= expiredAtOpen + 50; },
                [&] {
                    writesWhileOpen = captionWrites(program);
                    shownWhileOpen = program.window()->isVisible();
                });
        });
        {
            const StderrCapture stderrCapture;
            const FaultPlanGuard faults(
                program, {{std::string(lblhora), Operation::CaptionWrite, Runtime::InvalidArgument, 1, 1}});
            program.start();
            QTRY_VERIFY_WITH_TIMEOUT(writesWhileOpen >= 0, Wait::windowSystemMs);
        }
        QCOMPARE(watcher.seen().size(), 1u);
        QCOMPARE(watcher.seen().front().text, Runtime::errorBoxText(Runtime::RuntimeError(
                                                  Runtime::InvalidArgument, lblhora, Operation::CaptionWrite)));
        // Load's own write, and no other.
        QCOMPARE(writesWhileOpen, 1);
        QVERIFY(!shownWhileOpen);
        verifyTheProgramGoesOn(program, clock);
    }

    // Last: ending tells the application to quit, which no later test could undo.
    void endingStopsTheClock()
    {
        RunningProgram program;
        const FaultPlanGuard counting(program, {});
        const TimerExpirations expirations(program);
        QVERIFY(expirations.watching());
        QTRY_VERIFY2_WITH_TIMEOUT(captionWrites(program) > 0 && expirations.count() > 0, "the clock did not tick",
                                  Wait::windowSystemMs);

        UserInput::click(program.button(MainWindow::cmdfin));
        QVERIFY(program.form().hasEnded());
        const int written = captionWrites(program);
        const int expired = expirations.count();
        QVERIFY2(Wait::eventLoopCaughtUp(100), "the event loop did not catch up after the end");
        QCOMPARE(captionWrites(program), written);
        // The timer itself has stopped: no tick is made at all, not only none handled.
        QCOMPARE(expirations.count(), expired);
    }
};

PROGRAM_TEST_MAIN(ClockTest)
#include "tst_clock.moc"
