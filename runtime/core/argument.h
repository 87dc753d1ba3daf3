// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>

namespace Runtime {

// The value of an optional argument: a number, or left out, as the caller's error value for a
// missing argument (code 0x80020004) says.
class Argument {
public:
    static constexpr Argument omitted() { return Argument(); }
    constexpr Argument(std::int32_t number) : number_(number) {}

    constexpr bool isOmitted() const { return !number_; }
    constexpr const std::int32_t *number() const { return number_ ? &*number_ : nullptr; }

private:
    constexpr Argument() = default;
    std::optional<std::int32_t> number_;
};

} // namespace Runtime
