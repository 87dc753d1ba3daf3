// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

namespace Runtime {

// The list holds at most 32768 names so that every position fits its signed 16-bit index.
constexpr int MaximumListItems = 32768;

} // namespace Runtime
