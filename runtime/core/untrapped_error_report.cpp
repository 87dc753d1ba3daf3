// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/core/untrapped_error_report.h"

#include "runtime/core/error_text.h"

#include <QScopeGuard>

#include <utility>

namespace Runtime {

UntrappedErrorReport::UntrappedErrorReport(Output &output, Milliseconds now) : output_(output), now_(std::move(now)) {}

void UntrappedErrorReport::take(const RuntimeError &error)
{
    ++reported_;
    const bool stillComing = noteRepeat(error);
    if (boxOpen_ || stillComing)
        count(error);
    else
        show(error);
}

// An error that came again while its box was open, and keeps coming less than a second apart,
// is not shown again once the user has closed its box: a clock failing on every tick would
// otherwise reopen the box at once, and the window could never be used again.
bool UntrappedErrorReport::noteRepeat(const RuntimeError &error)
{
    if (!lastShown_ || error != *lastShown_)
        return false;
    if (boxOpen_)
        lastShownRepeats_ = true;
    const bool stillComing = lastShownRepeats_ && !moreThanASecondSince(lastShownCameAt_);
    lastShownCameAt_ = now_();
    return stillComing;
}

void UntrappedErrorReport::show(const RuntimeError &error)
{
    writeLine(error.message());
    lastShown_ = error;
    lastShownRepeats_ = false;
    lastShownCameAt_ = now_();
    showBox(error);
    if (unwritten_ > 0) {
        writeLine(QStringLiteral("%1 errores más mientras el aviso estaba abierto.").arg(unwritten_));
        unwritten_ = 0;
    }
}

// The box is open until this returns, also when it fails to open (memory running out as it is
// made): the report must not go on believing one is open, counting every later error unseen.
void UntrappedErrorReport::showBox(const RuntimeError &error)
{
    boxOpen_ = true;
    const auto closed = qScopeGuard([this] { boxOpen_ = false; });
    // The box leads with a plain sentence; standard error has the technical line alone.
    output_.showBox(errorBoxText(error));
}

// Counted, and written at most once a second with the count since the line before.
void UntrappedErrorReport::count(const RuntimeError &error)
{
    ++unwritten_;
    if (moreThanASecondSince(lastLineAt_)) {
        writeLine(unwritten_ > 1 ? QStringLiteral("%1 (%2 veces)").arg(error.message()).arg(unwritten_)
                                 : error.message());
        unwritten_ = 0;
    }
}

void UntrappedErrorReport::writeLine(const QString &line)
{
    output_.writeLine(line);
    lastLineAt_ = now_();
}

bool UntrappedErrorReport::moreThanASecondSince(std::optional<std::int64_t> then) const
{
    return !then || now_() - *then > 1000;
}

} // namespace Runtime
