// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// The cost of one clock refresh, run the way the timer runs it (the handler bound to Timer1's tick,
// frame included), against a bare QLabel::setText of the text the label already shows, which is
// what nearly every tick writes.
//   refresh_cost time [ITERATIONS]   nanoseconds per call of each, after a warm-up
//   refresh_cost count ITERATIONS    each loop run once, for callgrind to count one of them:
//     valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*refreshLoop*' refresh_cost count 20000
#include "mainwindow/form1_description.h"
#include "runtime/app/application.h"
#include "runtime/forms/form.h"
#include "runtime/program/program.h"
#include "runtime/program/time.h"
#include "startup/this_program_description.h"

#include <QApplication>
#include <QLabel>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

Runtime::Handler timerHandler()
{
    for (const Runtime::Binding &binding : Startup::thisProgramDescription.bindings) {
        if (binding.control == MainWindow::Timer1 && binding.event == Runtime::Event::Timer)
            return binding.handler;
    }
    std::abort();
}

[[gnu::noinline]] void refreshLoop(Runtime::Handler handler, Runtime::Form &window, long iterations)
{
    for (long i = 0; i < iterations; ++i)
        (void)handler(window);
}

[[gnu::noinline]] void setTextLoop(QLabel &label, const QString &text, long iterations)
{
    for (long i = 0; i < iterations; ++i)
        label.setText(text);
}

template <typename Loop>
double nanosecondsPerCall(long iterations, Loop loop)
{
    const auto start = std::chrono::steady_clock::now();
    loop(iterations);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::nano>(elapsed).count() / double(iterations);
}

} // namespace

int main(int argc, char **argv)
{
    const bool counting = argc > 1 && std::strcmp(argv[1], "count") == 0;
    const long iterations = argc > 2 ? std::atol(argv[2]) : 2'000'000;
    const Runtime::Application application(Startup::thisProgramDescription);
    Runtime::Program program(Startup::thisProgramDescription);
    program.start();
    Runtime::Form &window = program.form();
    const Runtime::Handler handler = timerHandler();

    QLabel bare;
    bare.setText(Runtime::localeTimeText(Runtime::Time(window)));
    const QString text = bare.text();

    if (counting) {
        refreshLoop(handler, window, iterations);
        setTextLoop(bare, text, iterations);
        return 0;
    }

    // Warm both paths before timing them.
    refreshLoop(handler, window, iterations / 10 + 1);
    setTextLoop(bare, text, iterations / 10 + 1);

    const double refresh = nanosecondsPerCall(iterations, [&](long n) { refreshLoop(handler, window, n); });
    const double setText = nanosecondsPerCall(iterations, [&](long n) { setTextLoop(bare, text, n); });
    std::printf("refresh_ns=%.1f set_text_ns=%.1f ratio=%.1f iterations=%ld\n", refresh, setText, refresh / setText,
                iterations);
    return 0;
}
