// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/argument.h"
#include "runtime/control.h"
#include "runtime/row_widths.h"
#include "runtime/status.h"

#include <QString>

#include <cstdint>

class QListWidget;

namespace Runtime {
class ListRowDelegate;
}

namespace Runtime {

// A list of text items, unsorted, with at most one selected.
class ListBox : public Control {
public:
    // Every position must fit a signed 16-bit list index, where -1 means "none selected".
    static constexpr int MaximumItems = 32768;

    ListBox(Form &form, const ControlDescription &description, QWidget *parent);

    OperationStatus AddItem(const QString &item, const Argument &index = Argument::omitted());
    OperationStatus ListIndex(std::int16_t &index) const;
    OperationStatus RemoveItem(std::int16_t index);

    QWidget *widget() const override;

private:
    QListWidget *list_;
    RowWidths widths_;
    ListRowDelegate *rows_;
};

} // namespace Runtime
