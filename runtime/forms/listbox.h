// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/core/argument.h"
#include "runtime/core/list_capacity.h"
#include "runtime/core/status.h"
#include "runtime/forms/control.h"
#include "runtime/widgets/row_widths.h"

#include <QString>

#include <cstdint>

namespace Runtime {

class ListRowDelegate;
class ListWidget;

// A list of text items, unsorted, with at most one selected.
class ListBox : public Control {
public:
    // Every position must fit a signed 16-bit list index, where -1 means "none selected".
    static constexpr int MaximumItems = MaximumListItems;

    ListBox(Form &form, const ControlDescription &description, QWidget *parent);

    OperationStatus AddItem(const QString &item, const Argument &index = Argument::omitted());
    OperationStatus ListIndex(std::int16_t &index) const;
    OperationStatus RemoveItem(std::int16_t index);

    QWidget *widget() const override;

private:
    ListWidget *list_;
    RowWidths widths_;
    ListRowDelegate *rows_;
};

} // namespace Runtime
