// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/core/runtime_error.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace Runtime {

// The run time's handling of an error that left a handler: shown in a box and written to standard
// error; the program goes on with its list intact. While the box is open further errors are only
// counted and written at most once a second, so a failing clock cannot stack a box per tick.
class UntrappedErrorReport {
public:
    // Where the report goes. showBox is modal: it returns once the user has closed the box, and
    // further errors may be taken while it is open.
    class Output {
    public:
        virtual ~Output() = default;
        virtual void writeLine(const QString &line) = 0;
        virtual void showBox(const QString &message) = 0;
    };
    // Milliseconds on a clock that only goes forward.
    using Milliseconds = std::function<std::int64_t()>;

    UntrappedErrorReport(Output &output, Milliseconds now);

    void take(const RuntimeError &error);

    // How many errors have been taken since the program started.
    int reported() const { return reported_; }

private:
    bool noteRepeat(const RuntimeError &error);
    void show(const RuntimeError &error);
    void showBox(const RuntimeError &error);
    void count(const RuntimeError &error);
    void writeLine(const QString &line);
    bool moreThanASecondSince(std::optional<std::int64_t> then) const;

    Output &output_;
    Milliseconds now_;
    int reported_ = 0;
    bool boxOpen_ = false;
    int unwritten_ = 0;
    std::optional<std::int64_t> lastLineAt_;
    std::optional<RuntimeError> lastShown_;
    bool lastShownRepeats_ = false;
    std::optional<std::int64_t> lastShownCameAt_;
};

} // namespace Runtime
