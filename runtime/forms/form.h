// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/core/clock.h"
#include "runtime/core/counted.h"
#include "runtime/core/fault_plan.h"
#include "runtime/core/runtime_error.h"
#include "runtime/core/untrapped_error_report.h"
#include "runtime/description/program_description.h"
#include "runtime/forms/control.h"

#include <QString>

#include <memory>
#include <string_view>
#include <vector>

class QWidget;

namespace Runtime {

class Announcement;

// What the window reaches of the running program that owns it: the fault plan its operations
// consult, the clock Time reads, and the report a handler's untrapped error goes to.
struct FormServices {
    FaultPlan &faultPlan;
    Clock &clock;
    UntrappedErrorReport &untrappedErrors;
};

// The program's window, built from its stored description, with its controls by name.
class Form : public Counted {
public:
    Form(const ProgramDescription &description, const FormServices &services);
    ~Form();

    // Once per application: screen readers take the form for the program's window, and hear what
    // its commands announce.
    static void installAccessibility();

    FaultPlan &faultPlan() const { return services_.faultPlan; }
    Clock &clock() const { return services_.clock; }
    UntrappedErrorReport &untrappedErrors() const { return services_.untrappedErrors; }
    std::string_view name() const { return description_.startupForm.name; }
    QWidget *widget() const { return window_.get(); }
    Control *find(std::string_view name) const;

    // A counted reference to the named control; a name the form does not hold is a run-time error.
    template <typename T>
    Ref<T> control(std::string_view name) const
    {
        T *found = dynamic_cast<T *>(find(name));
        if (!found)
            raise(InvalidArgument, name, Operation::ControlReference);
        return Ref<T>(*found);
    }

    // Raises Load while the window is still hidden, then shows it with the focus on the first
    // control in tab order that can take it.
    void start();

    // The end of the program: timers stop, no further event reaches a handler, the event loop
    // is told to return.
    void end();
    bool hasEnded() const { return ended_; }

    // Runs the handler of an event, from the end of Load to the end of the program.
    void dispatch(Handler handler);

    // Tells a screen reader what the command being dispatched did (see Announcement).
    void announce(const QString &text);

private:
    // The steps of building the window from its description, in the order the constructor takes them.
    void setUpWindow();
    int defaultFontRoom() const;
    void makeControls();
    void nameControlsByTheirLabels();
    void setTabOrder();
    void focusFirstInTabOrder();
    void bindHandlers();

    std::vector<const Control *> inTabOrder() const;
    void run(Handler handler);

    const ProgramDescription &description_;
    FormServices services_;
    std::unique_ptr<QWidget> window_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::unique_ptr<Announcement> announcement_;
    Handler load_ = nullptr;
    bool loaded_ = false;
    bool ended_ = false;
};

} // namespace Runtime
