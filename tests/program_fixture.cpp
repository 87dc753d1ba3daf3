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

RunningProgram::RunningProgram() : form_(std::make_unique<Runtime::Form>(Startup::program))
{
    form_->start();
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
    return form_->widget();
}

QLineEdit *RunningProgram::nameBox() const
{
    return qobject_cast<QLineEdit *>(form_->find("txtnombre")->widget());
}

QListWidget *RunningProgram::list() const
{
    return qobject_cast<QListWidget *>(form_->find("List1")->widget());
}

QPushButton *RunningProgram::button(std::string_view name) const
{
    return qobject_cast<QPushButton *>(form_->find(name)->widget());
}

QLabel *RunningProgram::label(std::string_view name) const
{
    return qobject_cast<QLabel *>(form_->find(name)->widget());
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
    return referenceCountsOf(*form_);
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

int clockReadings = 0;

Runtime::DateTime timeOfReading(int n)
{
    return {n / 3600 % 24, n / 60 % 60, n % 60};
}

Runtime::DateTime countingClock()
{
    return timeOfReading(++clockReadings);
}

} // namespace

CountingClockGuard::CountingClockGuard()
{
    clockReadings = 0;
    Runtime::setClockReader(countingClock);
}

CountingClockGuard::~CountingClockGuard()
{
    Runtime::setClockReader(nullptr);
}

int CountingClockGuard::readings()
{
    return clockReadings;
}

QString CountingClockGuard::textOfReading(int n)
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
