// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/forms/command_button.h"

#include <QPushButton>

namespace Runtime {

CommandButton::CommandButton(Form &form, const ControlDescription &description, QWidget *parent)
    : Control(form, description), button_(new QPushButton(parent))
{
    button_->setText(QString::fromUtf16(description.text.data(), qsizetype(description.text.size())));
    button_->setAutoDefault(false);
    button_->setDefault(false);
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { raiseEvent(Event::Click); });
}

QWidget *CommandButton::widget() const
{
    return button_;
}

} // namespace Runtime
