// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// Switches accessibility on as a screen reader does, through the platform's own interface rather
// than by asking for an interface, so that the program meets it as it meets a real one. False if
// the platform has no accessibility or it stayed off.
inline bool switchAccessibilityOnAsAScreenReaderDoes()
{
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!platform)
        return false;
    platform->setActive(true);
    return QAccessible::isActive();
}
