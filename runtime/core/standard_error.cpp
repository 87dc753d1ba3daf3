// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/core/standard_error.h"

#include <cstdio>

namespace Runtime {

void writeStandardErrorLine(std::string_view utf8) noexcept
{
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

} // namespace Runtime
