// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "program_fixture.h"

#include "runtime/control.h"
#include "startup/program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

RunningProgram::RunningProgram(Start when) : program_(std::make_unique<Runtime::Program>(Startup::program))
{
    if (when == Start::Now)
        start();
}

void RunningProgram::start()
{
    program_->start();
    if (!QTest::qWaitForWindowExposed(window()))
        qWarning("the window was not exposed");
    // Bare Xvfb has no window manager to activate a new window.
    window()->activateWindow();
    if (!QTest::qWaitForWindowActive(window()))
        qWarning("the window did not become active");
}

RunningProgram::~RunningProgram() = default;

QWidget *RunningProgram::window() const
{
    return program_->form().widget();
}

QLineEdit *RunningProgram::nameBox() const
{
    return qobject_cast<QLineEdit *>(program_->form().find("txtnombre")->widget());
}

QListWidget *RunningProgram::list() const
{
    return qobject_cast<QListWidget *>(program_->form().find("List1")->widget());
}

QPushButton *RunningProgram::button(std::string_view name) const
{
    return qobject_cast<QPushButton *>(program_->form().find(name)->widget());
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

std::vector<int> RunningProgram::referenceCounts() const
{
    return referenceCountsOf(program_->form());
}

std::vector<int> referenceCountsOf(const Runtime::Form &form)
{
    std::vector<int> counts{form.referenceCount()};
    for (const char *name : {"Label1", "Label2", "txtnombre", "cmdagregar", "cmdeliminar", "cmdfin", "List1", "Label3",
                             "lblhora", "Timer1"})
        counts.push_back(form.find(name)->referenceCount());
    return counts;
}

namespace {

Runtime::DateTime timeOfReading(int n)
{
    return {n / 3600 % 24, n / 60 % 60, n % 60};
}

} // namespace

CountingClock::CountingClock(RunningProgram &program) : clock_(program.program().clock())
{
    clock_.setReader([this] { return timeOfReading(++readings_); });
}

CountingClock::~CountingClock()
{
    clock_.setReader({});
}

QString CountingClock::textOfReading(int n)
{
    return Runtime::timeText(timeOfReading(n));
}

struct ModalBoxWatcher::Poller {
    QTimer timer;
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
        poller_->handled = box;
        SeenBox seen;
        seen.className = QString::fromUtf8(box->metaObject()->className());
        seen.objectName = box->objectName();
        seen.title = box->windowTitle();
        seen.applicationModal = box->windowModality() == Qt::ApplicationModal;
        if (auto *message = qobject_cast<QMessageBox *>(box)) {
            seen.text = message->text();
            seen.hasIcon = message->icon() != QMessageBox::NoIcon;
            for (QAbstractButton *button : message->buttons()) {
                seen.buttons << button->text();
                seen.hasIcon = seen.hasIcon || !button->icon().isNull();
            }
        }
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
        QTest::mouseClick(buttons.first(), Qt::LeftButton);
}
