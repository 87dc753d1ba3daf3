// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/platform/accessibility_announcement.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QWidget>

#include <new>

namespace Runtime {

namespace {

// The notification holds the last text shown as its "text" property.
const char *const notificationText = "text";

// Keeps no state of its own: name and visibility are read from the object's property on each
// query, so setting that property is enough to change both.
class NotificationInterface : public QAccessibleObject {
public:
    explicit NotificationInterface(QObject *notification) : QAccessibleObject(notification) {}

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? object()->property(notificationText).toString() : QString();
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = object()->property(notificationText).toString().isEmpty();
        return state;
    }
};

// The form's window: a window to screen readers, which read its title as its name, with the
// notification after its controls.
class WindowInterface : public QAccessibleWidget {
public:
    WindowInterface(QWidget *window, QObject *notification)
        : QAccessibleWidget(window, QAccessible::Window), notification_(notification)
    {
    }

    // The notification takes the index just past the controls: with three controls the count is 4
    // and index 3 is the notification.
    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface *child(int index) const override
    {
        if (index == QAccessibleWidget::childCount())
            return QAccessible::queryAccessibleInterface(notification_);
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // The base class knows only child widgets, so the notification's place is answered here
        // and must agree with child().
        if (child && child->object() == notification_)
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    QObject *notification_;
};

class Notification : public QObject {
public:
    using QObject::QObject;
};

QAccessibleInterface *notificationInterface(const QString &, QObject *object)
{
    // The type decides, not the class name passed in; null for other objects leaves them to Qt's
    // remaining factories.
    if (auto *notification = dynamic_cast<Notification *>(object))
        return new NotificationInterface(notification);
    return nullptr;
}

} // namespace

Announcement::Announcement(QWidget *window) : notification_(new Notification(window))
{
    notification_->setObjectName(QStringLiteral("notification"));
    connect(qApp, &QApplication::focusChanged, this, &Announcement::focusChanged);
}

Announcement::~Announcement()
{
    // The guarded pointer is null if the control was destroyed first, so only a living control is
    // touched.
    if (described_)
        described_->setAccessibleDescription(QString());
}

void Announcement::install()
{
    QAccessible::installFactory(notificationInterface);
}

QAccessibleInterface *Announcement::windowInterface(QWidget *window)
{
    return new WindowInterface(window, window->findChild<Notification *>(QString(), Qt::FindDirectChildrenOnly));
}

void Announcement::beginCommand()
{
    // Only the outermost command starts afresh; a nested one, going from depth 1 to 2, keeps the
    // text already waiting.
    if (commandDepth_++ == 0)
        pending_.clear();
}

void Announcement::endCommand() noexcept
{
    if (--commandDepth_ > 0)
        return;
    try {
        if (!pending_.isEmpty())
            notify();
    } catch (const std::bad_alloc &) {
        // Memory ran out on the way to the screen reader: this command goes untold, the next one
        // is told as ever.
    }
    pending_.clear();
}

void Announcement::say(const QString &text)
{
    // A later text replaces an earlier one within the same command, and text said outside a
    // command is dropped.
    if (commandDepth_ > 0)
        pending_ = text;
}

void Announcement::focusChanged(QWidget *old, QWidget *now)
{
    // Clearing comes before describing, so a text handed to the newly focused control below is not
    // wiped again.
    if (old && old == described_) {
        described_->setAccessibleDescription(QString());
        described_ = nullptr;
    }
    // With no newly focused widget the text stays pending for endCommand(); once handed over it is
    // cleared, which keeps endCommand() from repeating it.
    if (commandDepth_ > 0 && now && !pending_.isEmpty()) {
        describe(now);
        pending_.clear();
    }
}

void Announcement::describe(QWidget *control)
{
    // A control that is already described is simply overwritten, without an empty description in
    // between.
    if (described_ && described_ != control)
        described_->setAccessibleDescription(QString());
    control->setAccessibleDescription(pending_);
    described_ = control;
}

void Announcement::notify()
{
    // Hidden and shown again, so that the same text twice (the same name removed twice) is read
    // twice; the name changes while it is hidden, so that the reader fetches the new one.
    if (!notification_->property(notificationText).toString().isEmpty()) {
        // The property is emptied before the event goes out, so a reader that asks in response
        // finds the object invisible and nameless. The first announcement skips this step, as
        // nothing has been shown yet.
        notification_->setProperty(notificationText, QString());
        QAccessibleEvent hidden(notification_, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hidden);
    }
    // Set before both events, because the interface reads the property at the moment a reader asks
    // for the name or state.
    notification_->setProperty(notificationText, pending_);
    QAccessibleEvent renamed(notification_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(notification_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace Runtime
