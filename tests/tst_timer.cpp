// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// A form's timer ticks at its interval, and one with an interval of 0 is switched off.
#include "runtime/description/program_description.h"
#include "runtime/forms/form.h"
#include "runtime/program/program.h"
#include "test_main.h"
#include "window_system_waits.h"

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
};

PROGRAM_TEST_MAIN(TimerTest)
#include "tst_timer.moc"
