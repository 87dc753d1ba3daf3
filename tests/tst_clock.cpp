// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// The clock label: written by Load before the window is first seen, rewritten on every tick of the
// 1 ms timer (also while the warning of "Eliminar" is open), repainted only when its text changes,
// and a failing write reported once however many ticks fail.
#include "mainwindow/form1_description.h"
#include "program_fixture.h"
#include "runtime/clock.h"
#include "runtime/error_text.h"
#include "runtime/runtime_error.h"
#include "test_main.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <optional>

namespace {

using MainWindow::lblhora;
using Runtime::DateTime;
using Runtime::Operation;

QLabel *clockLabel(const Runtime::Form &form)
{
    return qobject_cast<QLabel *>(form.find(lblhora)->widget());
}

int captionWrites(RunningProgram &program)
{
    return program.program().faultPlan().calls(lblhora, Operation::CaptionWrite);
}

// The test's own clock in place of the program's, for the life of the object. At each read it
// notes what the clock label shows, which is what the refresh before this one wrote.
class TestClock {
public:
    TestClock(RunningProgram &program, DateTime time)
        : clock_(program.program().clock()), label_(program.label(lblhora))
    {
        set(time);
        clock_.setReader([this] { return read(); });
    }
    ~TestClock() { clock_.setReader({}); }

    void set(DateTime time)
    {
        now = time;
        readsSinceSet = 0;
        textOfFirstRefresh_.clear();
    }
    // What the first refresh after set() wrote, known once the next refresh has begun.
    bool firstRefreshSeen() const { return readsSinceSet >= 2; }
    QString textOfFirstRefresh() const { return textOfFirstRefresh_; }

private:
    DateTime read()
    {
        if (++readsSinceSet == 2)
            textOfFirstRefresh_ = label_->text();
        return now;
    }
    Runtime::Clock &clock_;
    QLabel *label_;
    DateTime now;
    int readsSinceSet = 0;
    QString textOfFirstRefresh_;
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

// The reference counts of the window and of every control.
std::vector<int> referenceCounts(const Runtime::Form &form)
{
    std::vector<int> counts{form.referenceCount()};
    for (const Runtime::ControlDescription &control : MainWindow::form1Controls)
        counts.push_back(form.find(control.name)->referenceCount());
    return counts;
}

// Between handlers only the run time's own reference is held.
const std::vector<int> baselineCounts(1 + MainWindow::form1Controls.size(), 1);

} // namespace

Q_DECLARE_METATYPE(DateTime)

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
        QVERIFY(QTest::qWaitForWindowExposed(program.window()));
        QTRY_VERIFY(sight.whenFirstPainted);
        const QString time = Runtime::timeText({13, 45, 12});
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
        QTRY_COMPARE(label->text(), Runtime::timeText({13, 45, 13}));
        QTRY_VERIFY(sight.paints > 0);

        sight.paints = 0;
        const int written = captionWrites(program);
        QTRY_VERIFY(captionWrites(program) >= written + 200);
        QCOMPARE(label->text(), Runtime::timeText({13, 45, 13}));
        QCOMPARE(sight.paints, 0);
    }

    void clockChangeShowsFromTheNextTick_data()
    {
        QTest::addColumn<DateTime>("before");
        QTest::addColumn<DateTime>("after");
        QTest::newRow("set back an hour") << DateTime{14, 30, 0} << DateTime{13, 30, 0};
        QTest::newRow("across midnight") << DateTime{23, 59, 59} << DateTime{0, 0, 0};
    }
    void clockChangeShowsFromTheNextTick()
    {
        QFETCH(DateTime, before);
        QFETCH(DateTime, after);
        RunningProgram program;
        TestClock clock(program, before);
        QTRY_COMPARE(program.label(lblhora)->text(), Runtime::timeText(before));

        clock.set(after);
        QTRY_VERIFY(clock.firstRefreshSeen());
        QCOMPARE(clock.textOfFirstRefresh(), Runtime::timeText(after));
        QVERIFY(!clock.textOfFirstRefresh().isEmpty());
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
            auto *poll = new QTimer(box);
            QElapsedTimer open;
            open.start();
            QObject::connect(poll, &QTimer::timeout, box, [&, box, poll, writtenBefore, open] {
                if (captionWrites(program) < writtenBefore + 20 && !open.hasExpired(60000))
                    return;
                poll->stop();
                writesWhileOpen = captionWrites(program) - writtenBefore;
                shownWhileOpen = program.label(lblhora)->text();
                ModalBoxWatcher::clickFirstButton(box);
            });
            poll->start(5);
        });

        QTest::mouseClick(program.button(MainWindow::cmdeliminar), Qt::LeftButton);
        QCOMPARE(watcher.seen().size(), 1u);
        QCOMPARE(watcher.seen().front().text, QStringLiteral("debe seleccionar un nombre de la lista"));
        QVERIFY2(writesWhileOpen >= 20, qPrintable(QString::number(writesWhileOpen)));
        QCOMPARE(shownWhileOpen, Runtime::timeText({10, 0, 0}));
    }

    // The same failure in either handler: left at the failing write with everything released, one
    // box however many ticks fail while it is open, and the clock going on once the writes succeed.
    void failingCaptionWriteIsReportedOnce_data()
    {
        QTest::addColumn<int>("firstFailingWrite");
        QTest::addColumn<Runtime::Status>("status");
        QTest::newRow("Load") << 1 << Runtime::InvalidArgument;
        QTest::newRow("Timer") << 2 << Runtime::ListFull;
    }
    void failingCaptionWriteIsReportedOnce()
    {
        QFETCH(int, firstFailingWrite);
        QFETCH(Runtime::Status, status);
        const int failingWrites = 50;
        RunningProgram program(RunningProgram::Start::Later);
        TestClock clock(program, {13, 45, 12});
        const int reportedBefore = program.untrappedErrors();
        int reportedWhileOpen = 0;
        std::vector<int> countsWhileOpen;
        const FaultPlanGuard faults(
            program, {{std::string(lblhora), Operation::CaptionWrite, status, firstFailingWrite, failingWrites}});
        // For Load the box opens before the window is shown, while the program is being started.
        ModalBoxWatcher watcher([&](QWidget *box) {
            auto *poll = new QTimer(box);
            QElapsedTimer open;
            open.start();
            QObject::connect(poll, &QTimer::timeout, box, [&, box, poll, open] {
                if (captionWrites(program) < firstFailingWrite + failingWrites && !open.hasExpired(60000))
                    return;
                poll->stop();
                reportedWhileOpen = program.untrappedErrors() - reportedBefore;
                countsWhileOpen = referenceCounts(program.form());
                ModalBoxWatcher::clickFirstButton(box);
            });
            poll->start(5);
        });

        program.start();
        QTRY_VERIFY(!countsWhileOpen.empty());
        QCOMPARE(watcher.seen().size(), 1u);
        const SeenBox &box = watcher.seen().front();
        QCOMPARE(box.objectName, QStringLiteral("untrappedErrorBox"));
        QCOMPARE(box.text, Runtime::errorBoxText(Runtime::RuntimeError(status, lblhora, Operation::CaptionWrite)));
        QCOMPARE(reportedWhileOpen, failingWrites);
        QCOMPARE(countsWhileOpen, baselineCounts);

        clock.set({14, 0, 0});
        QTRY_COMPARE(program.label(lblhora)->text(), Runtime::timeText({14, 0, 0}));
        QVERIFY(program.window()->isVisible());
        QCOMPARE(program.untrappedErrors() - reportedBefore, failingWrites);
        QCOMPARE(referenceCounts(program.form()), baselineCounts);
    }

    // Last: ending tells the application to quit, which no later test could undo.
    void endingStopsTheClock()
    {
        RunningProgram program;
        const FaultPlanGuard counting(program, {});
        QTRY_VERIFY(captionWrites(program) > 0);

        QTest::mouseClick(program.button(MainWindow::cmdfin), Qt::LeftButton);
        QVERIFY(program.form().hasEnded());
        const int written = captionWrites(program);
        QTest::qWait(100);
        QCOMPARE(captionWrites(program), written);
    }
};

PROGRAM_TEST_MAIN(ClockTest)
#include "tst_clock.moc"
