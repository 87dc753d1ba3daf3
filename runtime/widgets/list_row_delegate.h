// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/widgets/row_widths.h"

#include <QStyledItemDelegate>

#include <array>

namespace Runtime {

// How a row of a list box looks: every row one line high and as wide as the widest, whatever its
// name holds. Line breaks, tabs and the other control characters are shown as marks or blanks on
// that one line; the item's own text stays exactly what was added.
class ListRowDelegate : public QStyledItemDelegate {
public:
    // A row shows at most this many characters of its name, and a mark after them that the name
    // goes on. No screen is wide enough to show more of one line at once.
    static constexpr qsizetype ShownCharacters = 10'000;

    ListRowDelegate(const RowWidths &widths, QObject *parent);

    // The text a row shows for an item.
    static QString shownText(const QString &item);

    // The width a row needs to show the item whole, with the row's margins, in the list's look.
    int widthFor(const QString &item, const QStyleOptionViewItem &listOption) const;

    QString displayText(const QVariant &value, const QLocale &locale) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // The row's margins and the advance of each Latin-1 character in the list's font.
    void measure(const QStyleOptionViewItem &listOption) const;

    const RowWidths &widths_;
    mutable QFont measuredFont_;
    mutable int margins_ = -1;
    mutable std::array<qreal, 256> latin1Advances_ = {};
};

} // namespace Runtime
