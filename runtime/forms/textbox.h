// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/core/status.h"
#include "runtime/forms/control.h"

#include <QString>

namespace Runtime {

class LongTextLineEdit;

// A one-line box for text, with no limit on its length.
class TextBox : public Control {
public:
    TextBox(Form &form, const ControlDescription &description, QWidget *parent);

    OperationStatus getText(QString &text) const;
    OperationStatus setText(const QString &text);
    OperationStatus SetFocus();

    QWidget *widget() const override;

private:
    LongTextLineEdit *edit_;
};

} // namespace Runtime
