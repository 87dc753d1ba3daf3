// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QListWidget>
#include <QStyleOptionViewItem>

#include <optional>

namespace Runtime {

// Qt selects an item only when a key moves the current item; a key that lands on the current item
// itself (Home on the first, Up on the top) would select nothing. Here every such key leaves the
// item it lands on selected, as a list box does.
class ListWidget : public QListWidget {
public:
    using QListWidget::QListWidget;

    // The look of a row as the list paints it, for measuring a row before it is added: taken
    // once for each font of the list.
    const QStyleOptionViewItem &rowOption();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::optional<QStyleOptionViewItem> rowOption_;
};

} // namespace Runtime
