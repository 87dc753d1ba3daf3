// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace Runtime {

// The result of every property access or method call on a control:
// negative means failure, zero or positive means success.
using Status = std::int32_t;

inline constexpr Status Ok = 0;

// The list refuses an append that would give an item a position beyond a 16-bit list index.
inline constexpr Status ListFull = static_cast<Status>(0x8000000B);
// Memory ran out while the operation was under way.
inline constexpr Status OutOfMemory = static_cast<Status>(0x8007000E);
// An argument the operation cannot take (a position outside the list, a wrong kind of value).
inline constexpr Status InvalidArgument = static_cast<Status>(0x80070057);

constexpr bool failed(Status status)
{
    return status < 0;
}

} // namespace Runtime
