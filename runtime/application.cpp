// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/application.h"

#include "runtime/accessibility_events.h"
#include "runtime/display_failure.h"
#include "runtime/form.h"
#include "runtime/long_text_accessible.h"
#include "runtime/toolkit.h"
#include "runtime/toolkit_application.h"
#include "runtime/whole_frame_style.h"
#include "runtime/window_system_requests.h"

#include <QApplication>

namespace Runtime {

Application::Application(const ProgramDescription &program) : name_(program.name)
{
    // The words must be writable characters, as argv is a list of char *, hence data() of a string
    // held as a member.
    argv_ = {name_.data(), nullptr};
    {
        DisplayFailureGuard displayFailure(program.name);
        // QApplication takes the count by reference and goes on using it and the words, so neither
        // may be a local.
        application_ = std::make_unique<ToolkitApplication>(argc_, argv_.data());
    }
    QApplication::setQuitOnLastWindowClosed(false);
    prepareToolkit(program);
    answerWindowSystemRequests();
    drawFramesWhole();
    Form::installAccessibility();
    LongTextAccessible::install();
    installAccessibilityEvents();
}

// Left to this file, where the toolkit's application is a complete type that can be deleted.
Application::~Application() = default;

} // namespace Runtime
