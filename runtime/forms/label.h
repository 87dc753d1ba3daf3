// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/core/status.h"
#include "runtime/forms/control.h"

#include <QString>

class QLabel;

namespace Runtime {

// Fixed text drawn from the top-left corner of its box and cut off by it.
class Label : public Control {
public:
    Label(Form &form, const ControlDescription &description, QWidget *parent);

    OperationStatus setCaption(const QString &caption);

    QWidget *widget() const override;

private:
    QLabel *label_;
};

} // namespace Runtime
