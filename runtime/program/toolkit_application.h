// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>

namespace Runtime {

class UntrappedErrorReport;

// The toolkit's application object, through which the run time delivers every event to Qt's
// objects. Memory that runs out while the toolkit handles an event (a paste, a key, a paint) is
// reported as a run-time error of that handling, and the program goes on with the next event.
class ToolkitApplication : public QApplication {
public:
    ToolkitApplication(int &argc, char **argv);

    // The report of the running program, or none.
    void setUntrappedErrors(UntrappedErrorReport *report) { untrappedErrors_ = report; }
    UntrappedErrorReport *untrappedErrors() const { return untrappedErrors_; }

    static ToolkitApplication *instance();

    bool notify(QObject *receiver, QEvent *event) override;

private:
    [[noreturn]] static void endForLackOfMemory() noexcept;
    void reportOutOfMemory(const QObject *receiver) noexcept;

    UntrappedErrorReport *untrappedErrors_ = nullptr;
};

} // namespace Runtime
