// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/listbox.h"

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
    : Control(form, description), list_(new ListWidget(parent))
{
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSortingEnabled(false);
    // Without it every append measures every row: tens of thousands of names take seconds.
    list_->setUniformItemSizes(true);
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
    list_->insertItem(position, item);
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
    // Qt would select the next row; a further removal must be one the user chose.
    list_->clearSelection();
    return statusOf(Operation::RemoveItem);
}

QWidget *ListBox::widget() const
{
    return list_;
}

} // namespace Runtime
