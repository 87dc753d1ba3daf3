// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "program_fixture.h"

#include "mainwindow/form1_description.h"
#include "runtime/forms/control.h"
#include "runtime/platform/kernel_timer.h"
#include "startup/this_program_description.h"
#include "user_input.h"
#include "window_system_waits.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Runs the program inside the test process and gives tests its controls as Qt widgets, which they
// drive with input sent through UserInput. The helpers reach below the form: TestClock replaces
// the clock's reader, TimerExpirations listens to the timer itself, and ModalBoxWatcher answers a
// box from a timer while the call that opened it still waits. TestClock keeps a reference to the
// program's clock and restores it at its end, so it must be destroyed before its RunningProgram.
RunningProgram::RunningProgram(Start when)
    : program_(std::make_unique<Runtime::Program>(Startup::thisProgramDescription))
{
    if (when == Start::Now)
        start();
}

// Both waits end after Wait::windowSystemMs at the latest and a timeout only warns, so a return is
// no proof that the window is active.
void RunningProgram::start()
{
    program_->start();
    if (!QTest::qWaitForWindowExposed(window(), Wait::windowSystemMs))
        qWarning("the window was not exposed");
    // Bare Xvfb has no window manager to activate a new window.
    window()->activateWindow();
    if (!QTest::qWaitForWindowActive(window(), Wait::windowSystemMs))
        qWarning("the window did not become active");
}

RunningProgram::~RunningProgram() = default;

QWidget *RunningProgram::window() const
{
    return program_->form().widget();
}

// The new box is a child of the same parent and also owned by the returned pointer. Release the
// pointer before the window goes, or the parent deletes the box first and the pointer deletes it
// again.
std::unique_ptr<QLineEdit> qtsOwnBoxBelow(QLineEdit *box)
{
    auto plain = std::make_unique<QLineEdit>(box->parentWidget());
    plain->setFont(box->font());
    plain->setGeometry(box->geometry().translated(0, 200));
    plain->setMaxLength(box->maxLength());
    plain->show();
    return plain;
}

QLineEdit *RunningProgram::nameBox() const
{
    return qobject_cast<QLineEdit *>(program_->form().find("txtnombre")->widget());
}

QListWidget *RunningProgram::list() const
{
    return qobject_cast<QListWidget *>(program_->form().find("List1")->widget());
}

// `name` must belong to a control of the form, because the lookup is dereferenced at once. A
// control of another widget class gives null.
QPushButton *RunningProgram::button(std::string_view name) const
{
    return qobject_cast<QPushButton *>(program_->form().find(name)->widget());
}

QPushButton *RunningProgram::agregar() const
{
    return button(MainWindow::cmdagregar);
}

QPushButton *RunningProgram::eliminar() const
{
    return button(MainWindow::cmdeliminar);
}

QLabel *RunningProgram::label(std::string_view name) const
{
    return qobject_cast<QLabel *>(program_->form().find(name)->widget());
}

QStringList RunningProgram::items() const
{
    QStringList texts;
    for (int row = 0; row < list()->count(); ++row)
        texts << list()->item(row)->text();
    return texts;
}

void RunningProgram::enterName(const QString &name, bool pasted)
{
    // The click comes first because the keys go to the window, which hands them to the focused
    // control. Without the clearing that follows, a first "Ana" would join the blank the box
    // starts with.
    UserInput::click(nameBox());
    UserInput::press(window(), Qt::Key_A, Qt::ControlModifier);
    UserInput::press(window(), Qt::Key_Backspace);
    if (pasted)
        UserInput::paste(window(), name);
    else
        UserInput::type(window(), name);
}

void RunningProgram::addName(const QString &name)
{
    enterName(name);
    UserInput::click(agregar());
}

void RunningProgram::addNames(const QStringList &names)
{
    for (const QString &name : names)
        addName(name);
}

std::vector<int> RunningProgram::referenceCounts() const
{
    // The window's count is at index 0 and control i of the table at i + 1, the layout
    // baselineReferenceCounts() relies on.
    std::vector<int> counts{program_->form().referenceCount()};
    for (const Runtime::ControlDescription &control : MainWindow::form1Controls)
        counts.push_back(program_->form().find(control.name)->referenceCount());
    return counts;
}

const std::vector<int> &baselineReferenceCounts()
{
    // Parentheses matter here: they make one entry of value 1 for the window and each control,
    // where braces would make a list of two numbers.
    static const std::vector<int> counts(1 + MainWindow::form1Controls.size(), 1);
    return counts;
}

namespace {

Runtime::TimeOfDay timeOfReading(int n)
{
    // Reading 3725 gives 1:02:05. Reading 86400 wraps to midnight, so texts can repeat only after
    // a full day of readings.
    return {n / 3600 % 24, n / 60 % 60, n % 60};
}

} // namespace

TimerExpirations::TimerExpirations(RunningProgram &program)
{
    // A kernel timer is taken first, at any depth. The toolkit's is sought among direct children
    // only, so a timer inside a control is not counted. With neither, watching() is false and
    // count() stays 0.
    if (auto *kernelTimer = program.window()->findChild<Runtime::KernelTimer *>()) {
        kernelTimer_ = kernelTimer;
        kernelTicksBefore_ = kernelTimer->ticks();
    } else if (auto *toolkitTimer = program.window()->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly)) {
        connection_ = QObject::connect(toolkitTimer, &QTimer::timeout, [this] { ++toolkitTicks_; });
    }
}

TimerExpirations::~TimerExpirations()
{
    // The lambda holds `this`, so it must not outlive the object.
    QObject::disconnect(connection_);
}

int TimerExpirations::count() const
{
    return kernelTimer_ ? kernelTimer_->ticks() - kernelTicksBefore_ : toolkitTicks_;
}

TestClock::TestClock(RunningProgram &program) : clock_(program.clock())
{
    clock_.setReader([this] { return read(); });
}

TestClock::TestClock(RunningProgram &program, Runtime::TimeOfDay time) : TestClock(program)
{
    set(time);
}

TestClock::~TestClock()
{
    clock_.setReader({});
}

void TestClock::set(Runtime::TimeOfDay time)
{
    fixed_ = time;
    readingsSinceSet_ = 0;
}

Runtime::TimeOfDay TestClock::read()
{
    // Counted before the callback, so `onReading` sees this reading included. If it calls set()
    // during reading 5, that reading already answers the set time, with readings() at 5 and
    // readingsSinceSet() at 0.
    ++readings_;
    ++readingsSinceSet_;
    if (onReading)
        onReading();
    return fixed_ ? *fixed_ : timeOfReading(readings_);
}

QString TestClock::textOfReading(int n)
{
    return Runtime::localeTimeText(timeOfReading(n));
}

struct ModalBoxWatcher::Poller {
    QTimer timer;
    // Becomes null when the box is destroyed, so a later box at the same address still counts as
    // new.
    QPointer<QWidget> handled;
};

ModalBoxWatcher::ModalBoxWatcher(Answer answer) : poller_(std::make_unique<Poller>())
{
    if (!answer)
        answer = clickFirstButton;
    poller_->timer.setInterval(20);
    QObject::connect(&poller_->timer, &QTimer::timeout, [this, answer] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box || box == poller_->handled || !box->isVisible())
            return;
        // closeWhen() returns with the box still open; without this mark the next tick, 20 ms
        // later, would record and answer it again.
        poller_->handled = box;
        SeenBox seen;
        seen.className = QString::fromUtf8(box->metaObject()->className());
        seen.objectName = box->objectName();
        seen.title = box->windowTitle();
        seen.applicationModal = box->windowModality() == Qt::ApplicationModal;
        // Other kinds of box keep an empty text and no buttons, so isWarning() is false for them.
        if (auto *message = qobject_cast<QMessageBox *>(box)) {
            seen.text = message->text();
            seen.hasIcon = message->icon() != QMessageBox::NoIcon;
            for (QAbstractButton *button : message->buttons()) {
                seen.buttons << button->text();
                seen.hasIcon = seen.hasIcon || !button->icon().isNull();
            }
        }
        // Stored before the answer runs, since the answer may close the box.
        seen_.push_back(seen);
        answer(box);
    });
    poller_->timer.start();
}

ModalBoxWatcher::~ModalBoxWatcher() = default;

void ModalBoxWatcher::clickFirstButton(QWidget *box)
{
    const auto buttons = box->findChildren<QPushButton *>();
    if (!buttons.isEmpty())
        UserInput::click(buttons.first());
}

void ModalBoxWatcher::closeWhen(QWidget *box, std::function<bool()> done, std::function<void()> beforeClosing)
{
    auto *poll = new QTimer(box);
    QElapsedTimer open;
    // Started before the lambda copies it, so the copy measures from this moment.
    open.start();
    QObject::connect(poll, &QTimer::timeout, box,
                     [box, poll, open, done = std::move(done), beforeClosing = std::move(beforeClosing)] {
                         if (!done() && !open.hasExpired(60000))
                             return;
                         // Stopped first, so that a callback or click that runs the event loop
                         // cannot start a second closing.
                         poll->stop();
                         if (beforeClosing)
                             beforeClosing();
                         clickFirstButton(box);
                     });
    poll->start(5);
}

void verifyTheProgramGoesOn(RunningProgram &program, const TestClock &clock)
{
    QVERIFY(program.window()->isVisible());
    QVERIFY(!program.form().hasEnded());
    const QStringList items = program.items();
    program.addName(QStringLiteral("después"));
    QCOMPARE(program.items(), items + QStringList{"después"});
    QCOMPARE(program.referenceCounts(), baselineReferenceCounts());
    // Taken after the name was added, so only a later tick satisfies the wait.
    const int readings = clock.readings();
    QTRY_VERIFY2_WITH_TIMEOUT(clock.readings() > readings, "the clock did not tick after the command",
                              Wait::windowSystemMs);
}
