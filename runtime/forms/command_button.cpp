// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/forms/command_button.h"

#include "runtime/core/text.h"
#include "runtime/description/binding_checks.h"

#include <QPushButton>

namespace Runtime {

CommandButton::CommandButton(Form &form, const ControlDescription &description, QWidget *parent)
    : Control(form, description), button_(new QPushButton(parent))
{
    button_->setText(toQString(description.text));
    button_->setAutoDefault(false);
    button_->setDefault(false);
    // The binding table is checked against what each kind raises; a button raises Click alone.
    static_assert(raises(ControlKind::CommandButton, Event::Click));
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { raiseEvent(Event::Click); });
}

QWidget *CommandButton::widget() const
{
    return button_;
}

} // namespace Runtime
