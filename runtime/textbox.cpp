// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/textbox.h"

#include <QLineEdit>

#include <limits>

namespace Runtime {

TextBox::TextBox(Form &form, const ControlDescription &description, QWidget *parent)
    : Control(form, description), edit_(new QLineEdit(parent))
{
    // Qt's own cap of 32767 characters would cut long names, also text set by the program.
    edit_->setMaxLength(std::numeric_limits<int>::max());
    edit_->setText(QString::fromUtf16(description.text.data(), qsizetype(description.text.size())));
}

OperationStatus TextBox::getText(QString &text) const
{
    if (const auto fault = injectedFault(Operation::TextRead))
        return statusOf(Operation::TextRead, *fault);
    text = edit_->text();
    return statusOf(Operation::TextRead);
}

OperationStatus TextBox::setText(const QString &text)
{
    if (const auto fault = injectedFault(Operation::TextWrite))
        return statusOf(Operation::TextWrite, *fault);
    edit_->setText(text);
    return statusOf(Operation::TextWrite);
}

OperationStatus TextBox::SetFocus()
{
    if (const auto fault = injectedFault(Operation::SetFocus))
        return statusOf(Operation::SetFocus, *fault);
    edit_->setFocus(Qt::OtherFocusReason);
    return statusOf(Operation::SetFocus);
}

QWidget *TextBox::widget() const
{
    return edit_;
}

} // namespace Runtime
