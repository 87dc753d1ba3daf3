// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/description/form_description.h"
#include "runtime/description/program_description.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace Runtime {

// The events the run time raises for each kind of control; the window raises Load.
constexpr bool raises(ControlKind kind, Event event)
{
    switch (kind) {
    case ControlKind::CommandButton: return event == Event::Click;
    case ControlKind::Timer: return event == Event::Timer;
    case ControlKind::Label:
    case ControlKind::TextBox:
    case ControlKind::ListBox: return false;
    }
    return false;
}

namespace BindingErrors {
// Never defined and never called at run time: a binding table that reaches one of these while it
// is checked does not compile, and the compiler's message names the fault.
void aBindingNamesAControlTheFormDoesNotHold();
void aBindingNamesAnEventItsControlNeverRaises();
} // namespace BindingErrors

// The binding table, checked while the program is compiled against the form it binds: each binding
// names the window or a control of its table, and an event that the window or the control's kind
// raises. Without the check such a binding would be dropped without a word.
template <std::size_t N>
consteval std::array<Binding, N> checkedBindings(const FormDescription &form, std::array<Binding, N> bindings)
{
    for (const Binding &binding : bindings) {
        if (binding.control == form.name) {
            if (binding.event != Event::Load)
                BindingErrors::aBindingNamesAnEventItsControlNeverRaises();
            continue;
        }
        const auto control = std::ranges::find(form.controls, binding.control, &ControlDescription::name);
        if (control == form.controls.end())
            BindingErrors::aBindingNamesAControlTheFormDoesNotHold();
        else if (!raises(control->kind, binding.event))
            BindingErrors::aBindingNamesAnEventItsControlNeverRaises();
    }
    return bindings;
}

} // namespace Runtime
