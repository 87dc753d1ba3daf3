// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QAccessibleInterface;
class QWidget;

namespace Runtime {

// What a command did that a screen reader would not see by itself ("Ana agregado a la lista"),
// told without moving the screen reader's focus. Qt 6.4 has no announcement event, and its
// bridge hands a screen reader the changed object, not the new text, when a description or a
// name changes, so Orca cannot say such a change. Two ways remain, and each is used where it is
// heard in full:
// - A command that moves the focus hands the text to the control that takes it, as that control's
//   accessible description, before the screen reader hears of the focus; the screen reader reads
//   it with the focus ("NOMBRE : texto. Ana agregado a la lista."). The text goes again when the
//   control loses the focus, so that it is never read later as if it were new.
// - A command that leaves the focus where it was shows the text in the window's notification, an
//   object only screen readers see, which they read when it appears.
class Announcement : public QObject {
public:
    explicit Announcement(QWidget *window);
    ~Announcement() override;

    // Between the two, what the command says is kept for the end of the outermost command or
    // for the control it gives the focus to. Ending a command never throws, so that it can end
    // however the command left.
    void beginCommand();
    void endCommand() noexcept;
    void say(const QString &text);

    // Once per application, with the form's own: screen readers take the notification for one.
    static void install();
    // The window's accessible interface, with the notification as its last child.
    static QAccessibleInterface *windowInterface(QWidget *window);

private:
    void focusChanged(QWidget *old, QWidget *now);
    void describe(QWidget *control);
    void notify();

    QObject *notification_; // a child of the window, so that it lives and goes with it
    int commandDepth_ = 0;  // a clock tick is dispatched inside the command that waits in a message box
    QString pending_;
    QPointer<QWidget> described_;
};

} // namespace Runtime
