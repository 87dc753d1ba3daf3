// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/widgets/row_widths.h"

#include <algorithm>

namespace Runtime {

void RowWidths::insert(int row, int width)
{
    widths_.insert(widths_.begin() + row, width);
    widest_ = std::max(widest_, width);
}

void RowWidths::remove(int row)
{
    const int width = widths_[std::size_t(row)];
    widths_.erase(widths_.begin() + row);
    if (width == widest_)
        widest_ = widths_.empty() ? 0 : std::ranges::max(widths_);
}

} // namespace Runtime
