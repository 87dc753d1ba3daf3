// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/description/program_description.h"

#include <array>
#include <memory>
#include <string>

class QApplication;

namespace Runtime {

// The toolkit's application, made the one way the program, its tests, the fuzz target and the
// benchmarks make it: a one-word command line of the program's name (also the window's X11
// class), no quitting when the window closes (End decides), and the toolkit prepared in the
// program's language with its desktop id.
class Application {
public:
    explicit Application(const ProgramDescription &program);
    ~Application();
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

private:
    // The command line never reaches Qt, which would take options such as -reverse or -style from
    // it. Qt keeps the address of the count and the words for the application's whole life.
    std::string name_;
    int argc_ = 1;
    std::array<char *, 2> argv_ = {};
    std::unique_ptr<QApplication> application_;
};

} // namespace Runtime
