// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/forms/label.h"

#include "runtime/core/text.h"

#include <QLabel>

namespace Runtime {

Label::Label(Form &form, const ControlDescription &description, QWidget *parent)
    : Control(form, description), label_(new QLabel(parent))
{
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setText(toQString(description.text));
}

OperationStatus Label::setCaption(const QString &caption)
{
    return perform(Operation::CaptionWrite, [&] {
        // QLabel skips the repaint itself when the text is unchanged.
        label_->setText(caption);
        return Ok;
    });
}

QWidget *Label::widget() const
{
    return label_;
}

} // namespace Runtime
