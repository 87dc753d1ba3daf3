// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/clock.h"
#include "runtime/fault_plan.h"
#include "runtime/form.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;
class QLabel;
class QWidget;

// The program as it runs: Form1 built from the program's own description, Load raised, the window
// shown, exposed and active.
class RunningProgram {
public:
    RunningProgram();
    ~RunningProgram();

    Runtime::Form &form() { return *form_; }
    QWidget *window() const;
    QLineEdit *nameBox() const;
    QListWidget *list() const;
    QPushButton *button(std::string_view name) const;
    QLabel *label(std::string_view name) const;
    QStringList items() const;

    // The reference count of the window and of every control, in the form's order.
    std::vector<int> referenceCounts() const;

private:
    std::unique_ptr<Runtime::Form> form_;
};

// The reference count of a form's window and of every one of its controls, in the form's order.
std::vector<int> referenceCountsOf(const Runtime::Form &form);

// Installs a fault plan for the life of the guard.
class FaultPlanGuard {
public:
    explicit FaultPlanGuard(std::vector<Runtime::Fault> faults) { Runtime::FaultPlan::install(std::move(faults)); }
    ~FaultPlanGuard() { Runtime::FaultPlan::clear(); }
};

// Puts a counting clock in place of the system's for the life of the guard: reading n (from 1)
// is n seconds after midnight, so every reading has a text of its own.
class CountingClockGuard {
public:
    CountingClockGuard();
    ~CountingClockGuard();

    static int readings();
    static QString textOfReading(int n);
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

// Watches for modal boxes while it lives: each one that opens is recorded, then `answer` runs
// with it (by default: a click on its first button). Polls on a short timer, so it also works
// while a handler waits inside the box.
class ModalBoxWatcher {
public:
    using Answer = std::function<void(QWidget *box)>;
    explicit ModalBoxWatcher(Answer answer = {});
    ~ModalBoxWatcher();

    const std::vector<SeenBox> &seen() const { return seen_; }
    static void clickFirstButton(QWidget *box);

private:
    struct Poller;
    std::unique_ptr<Poller> poller_;
    std::vector<SeenBox> seen_;
};
