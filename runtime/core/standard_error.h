// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

namespace Runtime {

// Writes one line of the program's own to standard error, given in UTF-8, with its line end,
// so that it reads right wherever it goes: as UTF-8 to a file, a pipe or a terminal, and on a
// Windows console as the characters themselves, whatever the console's code page. It takes no
// memory, so that it can still say that memory ran out.
void writeStandardErrorLine(std::string_view utf8) noexcept;

} // namespace Runtime
