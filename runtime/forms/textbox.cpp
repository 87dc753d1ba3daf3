// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/forms/textbox.h"

#include "runtime/core/runtime_error.h"
#include "runtime/core/text.h"
#include "runtime/core/untrapped_error_report.h"
#include "runtime/forms/form.h"
#include "runtime/widgets/long_text_line_edit.h"

#include <limits>

namespace Runtime {

TextBox::TextBox(Form &form, const ControlDescription &description, QWidget *parent)
    : Control(form, description), edit_(new LongTextLineEdit(parent))
{
    // A paste or an edit the memory would not hold is not made, and the user is told so.
    edit_->setRefusedEdit([this](LongTextLineEdit::Refused what) {
        const Operation operation = what == LongTextLineEdit::Refused::Paste ? Operation::Paste : Operation::Edit;
        this->form().untrappedErrors().take(RuntimeError(OutOfMemory, name(), operation));
    });
    // Qt's own cap of 32767 characters would cut long names, also text set by the program.
    edit_->setMaxLength(std::numeric_limits<int>::max());
    edit_->setText(toQString(description.text));
}

OperationStatus TextBox::getText(QString &text) const
{
    return perform(Operation::TextRead, [&] {
        text = edit_->text();
        return Ok;
    });
}

OperationStatus TextBox::setText(const QString &text)
{
    return perform(Operation::TextWrite, [&] {
        edit_->setText(text);
        return Ok;
    });
}

OperationStatus TextBox::SetFocus()
{
    return perform(Operation::SetFocus, [&] {
        edit_->setFocus(Qt::OtherFocusReason);
        return Ok;
    });
}

QWidget *TextBox::widget() const
{
    return edit_;
}

} // namespace Runtime
