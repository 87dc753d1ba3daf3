// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>

// While it lives, a focused box shows its caret without blinking, so that two pictures of boxes
// compare the same whatever time the event loop took before each was taken.
class SteadyCaret {
public:
    [[nodiscard]] SteadyCaret() { QApplication::setCursorFlashTime(0); }
    ~SteadyCaret() { QApplication::setCursorFlashTime(flashTime_); }
    SteadyCaret(const SteadyCaret &) = delete;
    SteadyCaret &operator=(const SteadyCaret &) = delete;

private:
    const int flashTime_ = QApplication::cursorFlashTime();
};
