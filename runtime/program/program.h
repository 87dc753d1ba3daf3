// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/core/clock.h"
#include "runtime/core/fault_plan.h"
#include "runtime/core/untrapped_error_report.h"
#include "runtime/description/program_description.h"

#include <memory>

namespace Runtime {

class Form;

// The running program: its window, the report of its untrapped errors, its fault plan and its
// clock. ThunRTMain makes one for the life of the process and each test a fresh one, so nothing
// of one run can leak into the next. The application must exist before it.
class Program {
public:
    explicit Program(const ProgramDescription &description);
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    const ProgramDescription &description() const { return description_; }
    Form &form() { return *form_; }
    const Form &form() const { return *form_; }
    UntrappedErrorReport &untrappedErrors() { return untrappedErrors_; }
    FaultPlan &faultPlan() { return faultPlan_; }
    Clock &clock() { return clock_; }

    // Raises Load while the window is still hidden, then shows it.
    void start();
    // Starts the program and runs its event loop until it ends; the process's exit status.
    int run();

private:
    class ReportOutput;

    const ProgramDescription &description_;
    FaultPlan faultPlan_;
    Clock clock_;
    std::unique_ptr<ReportOutput> reportOutput_;
    UntrappedErrorReport untrappedErrors_;
    std::unique_ptr<Form> form_;
};

} // namespace Runtime
