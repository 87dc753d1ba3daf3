// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <variant>

namespace Runtime {

// The code that marks an optional argument the caller left out.
inline constexpr std::uint32_t MissingArgumentCode = 0x80020004;

struct ErrorValue {
    std::uint32_t code;
    friend bool operator==(ErrorValue, ErrorValue) = default;
};

// The value of an optional argument: left out, or a number.
class Argument {
public:
    static constexpr Argument omitted() { return Argument(ErrorValue{MissingArgumentCode}); }
    constexpr Argument(std::int32_t number) : value_(number) {}

    constexpr bool isOmitted() const
    {
        const auto *error = std::get_if<ErrorValue>(&value_);
        return error && error->code == MissingArgumentCode;
    }
    constexpr const std::int32_t *number() const { return std::get_if<std::int32_t>(&value_); }

private:
    constexpr explicit Argument(ErrorValue error) : value_(error) {}
    std::variant<ErrorValue, std::int32_t> value_;
};

} // namespace Runtime
