// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/control.h"
#include "runtime/status.h"

#include <QString>

class QLineEdit;

namespace Runtime {

// A one-line box for text, with no limit on its length.
class TextBox : public Control {
public:
    TextBox(Form &form, const ControlDescription &description, QWidget *parent);

    [[nodiscard]] Status getText(QString &text) const;
    [[nodiscard]] Status setText(const QString &text);
    [[nodiscard]] Status SetFocus();

    QWidget *widget() const override;

private:
    QLineEdit *edit_;
};

} // namespace Runtime
