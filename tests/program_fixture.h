// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/core/clock.h"
#include "runtime/core/fault_plan.h"
#include "runtime/forms/form.h"
#include "runtime/platform/kernel_timer.h"
#include "runtime/program/program.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;
class QLabel;
class QWidget;

// The program as it runs: a fresh running program made from the program's own description, Form1
// built, Load raised, the window shown, exposed and active. Made to start later, it gives a test
// the time to set a clock or a fault plan for Load first.
class RunningProgram {
public:
    enum class Start { Now, Later };
    explicit RunningProgram(Start when = Start::Now);
    ~RunningProgram();

    void start();

    Runtime::Form &form() { return program_->form(); }
    Runtime::FaultPlan &faultPlan() { return program_->faultPlan(); }
    Runtime::Clock &clock() { return program_->clock(); }
    // How many errors have reached the report of untrapped errors.
    int untrappedErrors() const { return program_->untrappedErrors().reported(); }

    QWidget *window() const;
    QLineEdit *nameBox() const;
    QListWidget *list() const;
    QPushButton *button(std::string_view name) const;
    QPushButton *agregar() const;
    QPushButton *eliminar() const;
    QLabel *label(std::string_view name) const;
    QStringList items() const;

    // What a person does, through the window as the windowing system delivers it: clicks into the
    // box and replaces its text, typed or pasted; then, for a name, clicks "Agregar".
    void enterName(const QString &name, bool pasted = false);
    void addName(const QString &name);
    void addNames(const QStringList &names);

    // The reference count of the window and of every control, in the order of the form's table.
    std::vector<int> referenceCounts() const;

private:
    std::unique_ptr<Runtime::Program> program_;
};

// Qt's own line edit, in the name box's font and with its length limit, shown 200 pixels below it
// in the same window, for pictures of the two to be compared.
std::unique_ptr<QLineEdit> qtsOwnBoxBelow(QLineEdit *box);

// The reference counts between handlers: only the run time's own reference to the window and to
// each of its controls is held.
const std::vector<int> &baselineReferenceCounts();

// Installs a fault plan in the program for the life of the guard.
class FaultPlanGuard {
public:
    [[nodiscard]] FaultPlanGuard(RunningProgram &program, std::vector<Runtime::Fault> faults)
        : plan_(program.faultPlan())
    {
        plan_.install(std::move(faults));
    }
    ~FaultPlanGuard() { plan_.clear(); }

private:
    Runtime::FaultPlan &plan_;
};

// Puts a clock of the test's own in place of the program's for the life of the object. It counts:
// reading n (from 1) is n seconds after midnight, so every reading has a text of its own, until
// set() stops it at one time of day.
class TestClock {
public:
    [[nodiscard]] explicit TestClock(RunningProgram &program);
    [[nodiscard]] TestClock(RunningProgram &program, Runtime::TimeOfDay time);
    ~TestClock();

    void set(Runtime::TimeOfDay time);
    int readings() const { return readings_; }
    int readingsSinceSet() const { return readingsSinceSet_; }
    // Runs at every reading, before the clock answers.
    std::function<void()> onReading;

    static QString textOfReading(int n);

private:
    Runtime::TimeOfDay read();

    Runtime::Clock &clock_;
    std::optional<Runtime::TimeOfDay> fixed_;
    int readings_ = 0;
    int readingsSinceSet_ = 0;
};

// After a command that failed, the program goes on: its window shows, its list is all there, the
// next name is added after it, every reference was given back and the clock still ticks. A failure
// returns from this function alone: call it last, or check QTest::currentTestFailed() after it.
void verifyTheProgramGoesOn(RunningProgram &program, const TestClock &clock);

// Counts the ticks of the form's timer itself, the kernel's or the toolkit's, before the form
// dispatches them: a timer left running after the end shows here although the form lets no tick
// reach a handler.
class TimerExpirations {
public:
    [[nodiscard]] explicit TimerExpirations(RunningProgram &program);
    ~TimerExpirations();
    TimerExpirations(const TimerExpirations &) = delete;
    TimerExpirations &operator=(const TimerExpirations &) = delete;

    bool watching() const { return kernelTimer_ || connection_; }
    int count() const;

private:
    QPointer<Runtime::KernelTimer> kernelTimer_;
    int kernelTicksBefore_ = 0;
    QMetaObject::Connection connection_;
    int toolkitTicks_ = 0;
};

// A modal box the program opened, as the user saw it.
struct SeenBox {
    QString className;
    QString objectName;
    QString title;
    QString text;
    QStringList buttons;
    bool hasIcon = false; // on the box or on one of its buttons
    bool applicationModal = false;
};

// The warning "Eliminar" gives when no name is selected, as the user reads it.
inline const QString warningTitle = QString::fromUtf16(u"observaci\u00F3n");
inline const QString warningPrompt = QStringLiteral("debe seleccionar un nombre de la lista");
inline bool isWarning(const SeenBox &box)
{
    return box.title == warningTitle && box.text == warningPrompt;
}

// Watches for modal boxes while it lives: each one that opens is recorded, then `answer` runs
// with it (by default: a click on its first button). Polls on a short timer, so it also works
// while a handler waits inside the box.
class ModalBoxWatcher {
public:
    using Answer = std::function<void(QWidget *box)>;
    [[nodiscard]] explicit ModalBoxWatcher(Answer answer = {});
    ~ModalBoxWatcher();

    const std::vector<SeenBox> &seen() const { return seen_; }
    static void clickFirstButton(QWidget *box);
    // Leaves the box open until `done` holds (or a minute has passed), then runs `beforeClosing`
    // and clicks the box's first button.
    static void closeWhen(QWidget *box, std::function<bool()> done, std::function<void()> beforeClosing = {});

private:
    struct Poller;
    std::unique_ptr<Poller> poller_;
    std::vector<SeenBox> seen_;
};
