// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/platform/window_system_requests.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

namespace Runtime {

namespace {

// A Wayland compositor that maximizes a window, or makes it full screen, gives it a size that the
// window must take; a window that answers with another size is a protocol error, and the
// compositor ends the connection, and with it the program and its list. Qt 6.4's Wayland client
// keeps a window within its minimum and maximum size even then (QTBUG-120035), and its title bar
// offers maximize even on a window of fixed size and on a message box. So on Wayland no window of
// the program has a maximum size: a maximized window takes the size it is given, its controls
// stay where they are, and it comes back to its own size when it is restored. The limit is lifted
// each time the window is exposed, after the widget (a message box sizes itself as it is shown)
// has set it.
class UnboundedOnWayland : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose) {
            auto *window = qobject_cast<QWindow *>(watched);
            // The largest size Qt knows, a window's maximum when nothing limits it.
            const QSize unbounded((1 << 24) - 1, (1 << 24) - 1);
            if (window && window->isTopLevel() && window->maximumSize() != unbounded)
                window->setMaximumSize(unbounded);
        }
        return false;
    }
};

} // namespace

void liftMaximumSizesOnWayland()
{
    if (QGuiApplication::platformName().startsWith(u"wayland"))
        QCoreApplication::instance()->installEventFilter(new UnboundedOnWayland(QCoreApplication::instance()));
}

} // namespace Runtime
