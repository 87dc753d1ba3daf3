// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// Standard error on Windows. A console shows bytes in its own code page (850 or 437 in a Spanish
// or English cmd.exe), where "ejecución" in UTF-8 reads "ejecuciÃ³n": a line for a console is
// handed to it as UTF-16 characters, which it shows whatever its code page, and the program
// leaves the console's code page, which outlives it, alone. Anywhere else (a file, a pipe) the
// line goes as UTF-8 bytes, the same as on Linux, for whatever reads them.
#include "runtime/core/standard_error.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <io.h>

namespace Runtime {

namespace {

constexpr std::size_t chunkBytes = 256;

bool isContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// In pieces converted on the stack, each ending at a character's end.
void writeToConsole(HANDLE console, std::string_view utf8)
{
    while (!utf8.empty()) {
        std::size_t size = std::min(utf8.size(), chunkBytes);
        while (size < utf8.size() && size > 1 && isContinuationByte(utf8[size]))
            --size;
        wchar_t characters[chunkBytes];
        const int count = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(size), characters, int(chunkBytes));
        DWORD written = 0;
        if (count > 0)
            WriteConsoleW(console, characters, DWORD(count), &written, nullptr);
        utf8.remove_prefix(size);
    }
}

} // namespace

void writeStandardErrorLine(std::string_view utf8) noexcept
{
    // The handle behind the C library's standard error, which is where the toolkit's own lines go.
    const int descriptor = _fileno(stderr);
    const auto handle = descriptor < 0 ? INVALID_HANDLE_VALUE : reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        std::fflush(stderr);
        writeToConsole(handle, utf8);
        writeToConsole(handle, "\r\n");
        return;
    }
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

} // namespace Runtime
