// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/core/status.h"
#include "runtime/description/form_description.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace Runtime {

class Form;

enum class Event { Click, Load, Timer };

// How many events there are: a control keeps one handler slot for each. Timer stays the last.
inline constexpr std::size_t EventCount = static_cast<std::size_t>(Event::Timer) + 1;

// A handler receives nothing but the window and returns a status, 0 for success.
using Handler = Status (*)(Form &window);

// The handler bound to one event of one control (or of the window, by its own name).
struct Binding {
    std::string_view control;
    Event event;
    Handler handler;
};

enum class Language { SpanishSpain };

// Everything the run time is told at start: the program's name (its executable's, which is also
// its window's X11 class) and its desktop id (the name of its desktop entry, by which the desktop
// finds its icon); one window, which is also the start-up object; one thread; the language of the
// run time's own texts; the handlers and the events they serve.
struct ProgramDescription {
    std::string_view name;
    std::string_view desktopId;
    const FormDescription &startupForm;
    std::span<const Binding> bindings;
    Language language = Language::SpanishSpain;
};

} // namespace Runtime
