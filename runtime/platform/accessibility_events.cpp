// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/platform/accessibility_events.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QScopeGuard>

namespace Runtime {

namespace {

void filter(QAccessibleEvent *event);

// The handler that was installed before the run time's, if any; else the platform's bridge.
QAccessible::UpdateHandler next = nullptr;

void forward(QAccessibleEvent *event)
{
    if (next) {
        next(event);
        return;
    }
    // Qt has already applied a table's model change to the table's interface before it called
    // the handler, and the bridge of Qt 6.4 sends nothing for it; a second pass would apply it
    // twice. (A later Qt whose bridge sends rows inserted and removed needs another way here.)
    if (event->type() == QAccessible::TableModelChanged)
        return;
    // The platform's bridge is reached only through updateAccessibility with no handler installed.
    // The filter goes back in place however the bridge returns: memory running out as it builds
    // its message would otherwise leave every later event to reach the screen reader unfiltered.
    QAccessible::installUpdateHandler(nullptr);
    const auto filterBack = qScopeGuard([] { QAccessible::installUpdateHandler(filter); });
    QAccessible::updateAccessibility(event);
}

bool hasKeyboardFocus(QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    return widget && widget->hasFocus();
}

// A popup menu (the name box's context menu) takes the keys while the focus stays where it was.
bool takesTheKeys(QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return true;
    if (QWidget *popup = QApplication::activePopupWidget())
        return widget->window() == popup;
    return widget->hasFocus();
}

bool isTextEvent(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::TextCaretMoved:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextSelectionChanged: return true;
    default: return false;
    }
}

void filter(QAccessibleEvent *event)
{
    QObject *object = event->object();
    if (event->type() == QAccessible::Focus) {
        if (!takesTheKeys(object))
            return;
        auto *list = qobject_cast<QListView *>(object);
        if (list && event->child() < 0 && list->currentIndex().isValid()) {
            QAccessibleEvent itemFocus(list, QAccessible::Focus);
            itemFocus.setChild(list->currentIndex().row());
            forward(&itemFocus);
            return;
        }
    } else if (isTextEvent(event->type()) && qobject_cast<QLineEdit *>(object) && !hasKeyboardFocus(object)) {
        return;
    }
    forward(event);
}

} // namespace

void installAccessibilityEvents()
{
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(filter);
    if (previous != filter)
        next = previous;
}

} // namespace Runtime
