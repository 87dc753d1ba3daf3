// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// A form's timer ticks at its interval, and one with an interval of 0 is switched off.
#include "runtime/description/program_description.h"
#include "runtime/forms/form.h"
#include "runtime/program/program.h"
#include "test_main.h"
#include "window_system_waits.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <array>

namespace {

int runningTicks = 0;
int switchedOffTicks = 0;

Runtime::Status countRunning(Runtime::Form &)
{
    ++runningTicks;
    return Runtime::Ok;
}

Runtime::Status countSwitchedOff(Runtime::Form &)
{
    ++switchedOffTicks;
    return Runtime::Ok;
}

const char *const blankIcon[] = {"1 1 1 1", "  c None", " "};

constexpr std::array timers{
    Runtime::ControlDescription{Runtime::ControlKind::Timer, "running", u"", 0, 0, 0, 0, Runtime::NoTabIndex, {}, 1},
    Runtime::ControlDescription{
        Runtime::ControlKind::Timer, "switchedOff", u"", 0, 0, 0, 0, Runtime::NoTabIndex, {}, 0},
};
const Runtime::FormDescription timerForm{"Timers", u"Timers", 1500, 1500, timers, blankIcon};
constexpr std::array bindings{
    Runtime::Binding{"running", Runtime::Event::Timer, countRunning},
    Runtime::Binding{"switchedOff", Runtime::Event::Timer, countSwitchedOff},
};
const Runtime::ProgramDescription timerProgram{"timers", "timers", timerForm, bindings};

} // namespace

class TimerTest : public QObject {
    Q_OBJECT

private slots:
    void aTimerOfIntervalZeroNeverTicks()
    {
        Runtime::Program program(timerProgram);
        program.start();
        // The event loop passes many times for each tick of the 1 ms timer, and a timer that fired
        // at every pass would have ticked far more often.
        QTRY_VERIFY2_WITH_TIMEOUT(runningTicks >= 100, "the running timer did not tick 100 times",
                                  Wait::windowSystemMs);
        QCOMPARE(switchedOffTicks, 0);
    }

    // The periods that pass while the event loop is busy make one tick once it is free, so a 1 ms
    // timer never ticks more often than once a millisecond, however loaded the machine: a period
    // written in the wrong unit would tick at every pass of the event loop and spin a core.
    void aTimerTicksAtMostOncePerPeriod()
    {
        QElapsedTimer elapsed;
        elapsed.start();
        Runtime::Program program(timerProgram);
        runningTicks = 0;
        program.start();
        // The event loop itself, as the program runs it: QTest's waits sleep between passes.
        QEventLoop loop;
        QTimer enough;
        enough.setTimerType(Qt::PreciseTimer);
        QObject::connect(&enough, &QTimer::timeout, [&loop] {
            if (runningTicks >= 200)
                loop.quit();
        });
        enough.start(1);
        QTimer::singleShot(Wait::windowSystemMs, &loop, &QEventLoop::quit);
        loop.exec();
        const int ticks = runningTicks;
        QVERIFY2(ticks >= 200, "the running timer did not tick 200 times");
        const qint64 milliseconds = elapsed.elapsed();
        QVERIFY2(ticks <= milliseconds + 1,
                 qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(ticks).arg(milliseconds)));
    }
};

PROGRAM_TEST_MAIN(TimerTest)
#include "tst_timer.moc"
