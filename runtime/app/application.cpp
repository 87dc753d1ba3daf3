// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/app/application.h"

#include "runtime/forms/form.h"
#include "runtime/platform/accessibility_events.h"
#include "runtime/platform/display_failure.h"
#include "runtime/platform/library_search.h"
#include "runtime/platform/toolkit.h"
#include "runtime/platform/window_system_requests.h"
#include "runtime/program/toolkit_application.h"
#include "runtime/widgets/long_text_accessible.h"
#include "runtime/widgets/whole_frame_style.h"

#include <QApplication>

namespace Runtime {

Application::Application(const ProgramDescription &program) : name_(program.name)
{
    // Comes before the toolkit is constructed, because QApplication can load plugins and their
    // libraries as it starts.
    searchLibrariesInSystemFoldersOnly();
    // The first word points into name_'s own buffer, so name_ must stay unchanged while the
    // toolkit lives.
    argv_ = {name_.data(), nullptr};
    {
        // The guard covers the construction alone and is gone before the setup below.
        DisplayFailureGuard displayFailure(program.name);
        application_ = std::make_unique<ToolkitApplication>(argc_, argv_.data());
    }
    QApplication::setQuitOnLastWindowClosed(false);
    prepareToolkit(program);
    liftMaximumSizesOnWayland();
    drawFramesWhole();
    Form::installAccessibility();
    LongTextAccessible::install();
    installAccessibilityEvents();
}

// Defined where QApplication is a complete type, which unique_ptr needs to delete it.
Application::~Application() = default;

} // namespace Runtime
