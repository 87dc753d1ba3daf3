// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/textbox.h"

#include "runtime/fault_plan.h"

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

Status TextBox::getText(QString &text) const
{
    if (const auto fault = FaultPlan::injected(name(), Operation::TextRead))
        return *fault;
    text = edit_->text();
    return Ok;
}

Status TextBox::setText(const QString &text)
{
    if (const auto fault = FaultPlan::injected(name(), Operation::TextWrite))
        return *fault;
    edit_->setText(text);
    return Ok;
}

Status TextBox::SetFocus()
{
    if (const auto fault = FaultPlan::injected(name(), Operation::SetFocus))
        return *fault;
    edit_->setFocus(Qt::OtherFocusReason);
    return Ok;
}

QWidget *TextBox::widget() const
{
    return edit_;
}

} // namespace Runtime
