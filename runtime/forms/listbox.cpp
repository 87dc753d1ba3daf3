// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/forms/listbox.h"

#include "runtime/forms/form.h"
#include "runtime/widgets/list_row_delegate.h"
#include "runtime/widgets/list_widget.h"

#include <QAccessible>
#include <QItemSelectionModel>
#include <QListWidget>

#include <memory>
#include <new>

namespace Runtime {

namespace {

// A name as a screen reader says it in a sentence: a blank one by what it is, a very long one
// by its beginning, which is all a listener can take in.
QString spokenName(const QString &item)
{
    constexpr qsizetype longest = 200;
    if (item.trimmed().isEmpty())
        return QStringLiteral("nombre en blanco");
    if (item.size() > longest)
        return item.left(longest) + QStringLiteral("…");
    return item;
}

// Tells a screen reader what happened to a name. Memory running out on the way loses only the
// telling: the operation itself has been done and must not be reported as failed.
void tell(Form &form, const QString &item, const QString &what) noexcept
{
    // With no screen reader listening there is no one to tell, and an append stays as cheap as the list's own.
    if (!QAccessible::isActive())
        return;
    try {
        form.announce(spokenName(item) + what);
    } catch (const std::bad_alloc &) {
    }
}

} // namespace

ListBox::ListBox(Form &form, const ControlDescription &description, QWidget *parent)
    : Control(form, description), list_(new ListWidget(parent)), rows_(new ListRowDelegate(widths_, list_))
{
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSortingEnabled(false);
    // Every row is one line high and as wide as the widest (the delegate says so), so the list
    // may take every row's size from one: otherwise every append measures every row again, and
    // tens of thousands of names take seconds.
    list_->setItemDelegate(rows_);
    list_->setUniformItemSizes(true);
    // A row is as wide as its whole name; nothing is cut short with an ellipsis.
    list_->setTextElideMode(Qt::ElideNone);
}

OperationStatus ListBox::AddItem(const QString &item, const Argument &index)
{
    return perform(Operation::AddItem, [&] {
        const int count = list_->count();
        int position = count;
        if (!index.isOmitted()) {
            const std::int32_t *number = index.number();
            if (!number || *number < 0 || *number > count)
                return InvalidArgument;
            position = *number;
        }
        if (count >= MaximumItems)
            return ListFull;
        // Measured first, so that the list has the row's width whenever it lays the rows out.
        widths_.insert(position, rows_->widthFor(item, list_->rowOption()));
        try {
            list_->insertItem(position, item);
        } catch (...) {
            widths_.remove(position);
            throw;
        }
        tell(form(), item, QStringLiteral(" agregado a la lista"));
        return Ok;
    });
}

OperationStatus ListBox::ListIndex(std::int16_t &index) const
{
    return perform(Operation::ListIndex, [&] {
        // The current row may be unselected; only a selected row counts.
        const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
        index = selected.isEmpty() ? std::int16_t(-1) : static_cast<std::int16_t>(selected.first().row());
        return Ok;
    });
}

OperationStatus ListBox::RemoveItem(std::int16_t index)
{
    return perform(Operation::RemoveItem, [&] {
        if (index < 0 || index >= list_->count())
            return InvalidArgument;
        const std::unique_ptr<QListWidgetItem> removed(list_->takeItem(index));
        widths_.remove(index);
        // Qt would select the next row; a further removal must be one the user chose.
        list_->clearSelection();
        tell(form(), removed->text(), QStringLiteral(" eliminado de la lista"));
        return Ok;
    });
}

QWidget *ListBox::widget() const
{
    return list_;
}

} // namespace Runtime
