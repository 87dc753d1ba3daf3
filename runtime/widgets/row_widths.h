// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <vector>

namespace Runtime {

// The width each row of a list needs to show its whole text on one line, and the widest of them,
// which is how far the list scrolls sideways. An append costs the same however long the list is;
// only the removal of the widest row looks at all the others again.
class RowWidths {
public:
    void insert(int row, int width);
    void remove(int row);
    int widest() const { return widest_; }

private:
    std::vector<int> widths_;
    int widest_ = 0;
};

} // namespace Runtime
