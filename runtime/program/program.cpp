// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/program/program.h"

#include "runtime/core/standard_error.h"
#include "runtime/forms/form.h"
#include "runtime/program/error_box.h"
#include "runtime/program/toolkit_application.h"

#include <QApplication>

#include <chrono>

namespace Runtime {

// Lines to standard error; the box over the window while it is there.
class Program::ReportOutput : public UntrappedErrorReport::Output {
public:
    explicit ReportOutput(Program &program) : program_(program) {}

    void writeLine(const QString &line) override
    {
        const QByteArray utf8 = line.toUtf8();
        writeStandardErrorLine({utf8.constData(), std::size_t(utf8.size())});
    }

    void showBox(const QString &message) override { showErrorBox(program_.form_.get(), message); }

private:
    Program &program_;
};

namespace {

std::int64_t steadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

Program::Program(const ProgramDescription &description)
    : description_(description),
      reportOutput_(std::make_unique<ReportOutput>(*this)),
      untrappedErrors_(*reportOutput_, steadyMilliseconds),
      form_(std::make_unique<Form>(description, FormServices{faultPlan_, clock_, untrappedErrors_}))
{
    // What escapes from the toolkit's handling of an event goes to this program's report.
    if (auto *application = ToolkitApplication::instance())
        application->setUntrappedErrors(&untrappedErrors_);
}

Program::~Program()
{
    auto *application = ToolkitApplication::instance();
    if (application && application->untrappedErrors() == &untrappedErrors_)
        application->setUntrappedErrors(nullptr);
}

void Program::start()
{
    form_->start();
}

int Program::run()
{
    start();
    // End during Load has already told the event loop to return, before it ran.
    return form_->hasEnded() ? 0 : QApplication::exec();
}

} // namespace Runtime
