// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/widgets/list_row_delegate.h"

#include <QApplication>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace Runtime {

namespace {

// What a row shows in place of a character that would break the line or show nothing.
QChar shownCharacter(QChar character)
{
    const char16_t code = character.unicode();
    switch (code) {
    case u'\t': return u' ';
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085:
    case 0x2028:
    case 0x2029: return QChar(0x21B5); // a return arrow
    case 0x007F: return QChar(0x2421); // the picture of DEL
    default: break;
    }
    if (code < 0x20)
        return QChar(0x2400 + code); // the pictures of the control characters
    if (code >= 0x80 && code < 0xA0)
        return QChar(QChar::ReplacementCharacter);
    return character;
}

const QStyle *styleOf(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

} // namespace

ListRowDelegate::ListRowDelegate(const RowWidths &widths, QObject *parent)
    : QStyledItemDelegate(parent), widths_(widths)
{
}

QString ListRowDelegate::shownText(const QString &item)
{
    qsizetype length = std::min(item.size(), ShownCharacters);
    // A surrogate pair is one character: it is shown whole or not at all.
    if (length < item.size() && length > 0 && item.at(length - 1).isHighSurrogate())
        --length;
    const QStringView kept = QStringView(item).first(length);
    const bool plain = std::ranges::all_of(kept, [](QChar c) { return shownCharacter(c) == c; });
    if (plain && length == item.size())
        return item;
    QString shown;
    shown.reserve(length + 1);
    for (qsizetype i = 0; i < length; ++i) {
        // CR LF is one line break, shown as one sign.
        if (kept[i] == u'\n' && i > 0 && kept[i - 1] == u'\r')
            continue;
        shown += shownCharacter(kept[i]);
    }
    if (length < item.size())
        shown += QChar(0x2026); // an ellipsis: the name goes on
    return shown;
}

void ListRowDelegate::measure(const QStyleOptionViewItem &listOption) const
{
    QStyleOptionViewItem option = listOption;
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("x");
    margins_ = styleOf(option)->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), option.widget).width()
               - option.fontMetrics.horizontalAdvance(option.text);
    const QFontMetricsF metrics(listOption.font);
    for (std::size_t code = 0; code < latin1Advances_.size(); ++code)
        latin1Advances_[code] =
            code < 0x20 || (code >= 0x7F && code < 0xA0) ? -1 : metrics.horizontalAdvance(QChar(char16_t(code)));
    measuredFont_ = listOption.font;
}

int ListRowDelegate::widthFor(const QString &item, const QStyleOptionViewItem &listOption) const
{
    // The row's margins, and the advance of each Latin-1 character, are the same for every row:
    // measured once for each font, so that an append of a plain name adds up a few numbers.
    if (measuredFont_ != listOption.font || margins_ < 0)
        measure(listOption);
    const QString shown = shownText(item);
    // A short plain name: kerning moves its end by a pixel or so at most, which the row's margins
    // take up. Longer names, and any other script, are shaped as the row will draw them.
    constexpr qsizetype ShortName = 64;
    const auto shaped = [&] { return listOption.fontMetrics.horizontalAdvance(shown) + margins_; };
    if (shown.size() > ShortName)
        return shaped();
    qreal advance = 0;
    for (const QChar character : shown) {
        const qreal latin1 = character.unicode() < latin1Advances_.size() ? latin1Advances_[character.unicode()] : -1;
        if (latin1 < 0)
            return shaped();
        advance += latin1;
    }
    return int(std::ceil(advance)) + margins_;
}

QString ListRowDelegate::displayText(const QVariant &value, const QLocale &) const
{
    return shownText(value.toString());
}

// Every row the same: one line of the list's font high, as wide as the widest row. The list asks
// once per layout, whatever the number of rows.
QSize ListRowDelegate::sizeHint(const QStyleOptionViewItem &listOption, const QModelIndex &) const
{
    QStyleOptionViewItem option = listOption;
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral(" ");
    const int height =
        styleOf(option)->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), option.widget).height();
    return {widths_.widest(), height};
}

} // namespace Runtime
