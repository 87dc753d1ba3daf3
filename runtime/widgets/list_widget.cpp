// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/widgets/list_widget.h"

#include <QKeyEvent>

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

} // namespace

const QStyleOptionViewItem &ListWidget::rowOption()
{
    if (!rowOption_ || rowOption_->font != font()) {
        rowOption_.emplace();
        initViewItemOption(&*rowOption_);
    }
    return *rowOption_;
}

void ListWidget::keyPressEvent(QKeyEvent *event)
{
    QListWidget::keyPressEvent(event);
    if (movesTheSelection(event) && currentIndex().isValid() && !selectionModel()->hasSelection())
        selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
}

} // namespace Runtime
