// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/forms/control.h"

class QPushButton;

namespace Runtime {

// A push button whose only event is Click. It is never the default button, so Enter and Esc
// press nothing.
class CommandButton : public Control {
public:
    CommandButton(Form &form, const ControlDescription &description, QWidget *parent);

    QWidget *widget() const override;

private:
    QPushButton *button_;
};

} // namespace Runtime
