// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/listbox.h"

#include "runtime/list_row_delegate.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListWidget>

namespace Runtime {

namespace {

// A key that moves the selection through the list, as the arrow keys do.
bool movesTheSelection(const QKeyEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
    }
}

// Qt selects an item only when a key moves the current item; a key that lands on the current item
// itself (Home on the first, Up on the top) would select nothing. Here every such key leaves the
// item it lands on selected, as a list box does.
class ListWidget : public QListWidget {
public:
    using QListWidget::QListWidget;

    // The look of a row as the list paints it, for measuring a row before it is added.
    QStyleOptionViewItem rowOption() const
    {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        return option;
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        QListWidget::keyPressEvent(event);
        if (movesTheSelection(event) && currentIndex().isValid() && !selectionModel()->hasSelection())
            selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
    }
};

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
    if (const auto fault = injectedFault(Operation::AddItem))
        return statusOf(Operation::AddItem, *fault);
    const int count = list_->count();
    int position = count;
    if (!index.isOmitted()) {
        const std::int32_t *number = index.number();
        if (!number || *number < 0 || *number > count)
            return statusOf(Operation::AddItem, InvalidArgument);
        position = *number;
    }
    if (count >= MaximumItems)
        return statusOf(Operation::AddItem, ListFull);
    // Measured first, so that the list has the row's width whenever it lays the rows out.
    widths_.insert(position, rows_->widthFor(item, static_cast<ListWidget *>(list_)->rowOption()));
    try {
        list_->insertItem(position, item);
    } catch (...) {
        widths_.remove(position);
        throw;
    }
    return statusOf(Operation::AddItem);
}

OperationStatus ListBox::ListIndex(std::int16_t &index) const
{
    if (const auto fault = injectedFault(Operation::ListIndex))
        return statusOf(Operation::ListIndex, *fault);
    // The current row may be unselected; only a selected row counts.
    const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
    index = selected.isEmpty() ? std::int16_t(-1) : static_cast<std::int16_t>(selected.first().row());
    return statusOf(Operation::ListIndex);
}

OperationStatus ListBox::RemoveItem(std::int16_t index)
{
    if (const auto fault = injectedFault(Operation::RemoveItem))
        return statusOf(Operation::RemoveItem, *fault);
    if (index < 0 || index >= list_->count())
        return statusOf(Operation::RemoveItem, InvalidArgument);
    delete list_->takeItem(index);
    widths_.remove(index);
    // Qt would select the next row; a further removal must be one the user chose.
    list_->clearSelection();
    return statusOf(Operation::RemoveItem);
}

QWidget *ListBox::widget() const
{
    return list_;
}

} // namespace Runtime
