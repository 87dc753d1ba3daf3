// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

namespace Runtime {

// Held while the application object is made. When the toolkit can open no display it reports a
// fatal error and aborts; while this lives, that ends the program instead with one Spanish line
// on standard error, naming the displays that were tried, and exit status 1.
class DisplayFailureGuard {
public:
    [[nodiscard]] explicit DisplayFailureGuard(std::string_view programName);
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard &) = delete;
    DisplayFailureGuard &operator=(const DisplayFailureGuard &) = delete;
};

} // namespace Runtime
