// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "startup/untrapped_error_report.h"

#include "runtime/error_box.h"

#include <QElapsedTimer>

#include <cstdio>
#include <optional>

namespace Startup {

namespace {

bool sameError(const Runtime::RuntimeError &a, const Runtime::RuntimeError &b)
{
    return a.status() == b.status() && a.control() == b.control() && a.operation() == b.operation();
}

class Report {
public:
    void take(const Runtime::RuntimeError &error)
    {
        ++reported_;
        const bool stillComing = noteRepeat(error);
        if (boxOpen_ || stillComing)
            count(error);
        else
            show(error);
    }

    int reported() const { return reported_; }

private:
    // An error that came again while its box was open, and keeps coming less than a second apart,
    // is not shown again once the user has closed its box: a clock failing on every tick would
    // otherwise reopen the box at once, and the window could never be used again.
    bool noteRepeat(const Runtime::RuntimeError &error)
    {
        if (!lastShown_ || !sameError(error, *lastShown_))
            return false;
        if (boxOpen_)
            lastShownRepeats_ = true;
        const bool stillComing = lastShownRepeats_ && !sinceLastShownCame_.hasExpired(1000);
        sinceLastShownCame_.start();
        return stillComing;
    }

    void show(const Runtime::RuntimeError &error)
    {
        writeLine(error.message());
        lastShown_ = error;
        lastShownRepeats_ = false;
        sinceLastShownCame_.start();
        boxOpen_ = true;
        Runtime::showErrorBox(error.message());
        boxOpen_ = false;
        if (unwritten_ > 0) {
            writeLine(QStringLiteral("%1 errores más mientras el aviso estaba abierto.").arg(unwritten_));
            unwritten_ = 0;
        }
    }

    // Counted, and written at most once a second with the count since the line before.
    void count(const Runtime::RuntimeError &error)
    {
        ++unwritten_;
        if (sinceLastLine_.hasExpired(1000)) {
            writeLine(unwritten_ > 1 ? QStringLiteral("%1 (%2 veces)").arg(error.message()).arg(unwritten_)
                                     : error.message());
            unwritten_ = 0;
        }
    }

    void writeLine(const QString &line)
    {
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
        sinceLastLine_.start();
    }

    int reported_ = 0;
    bool boxOpen_ = false;
    int unwritten_ = 0;
    QElapsedTimer sinceLastLine_;
    std::optional<Runtime::RuntimeError> lastShown_;
    bool lastShownRepeats_ = false;
    QElapsedTimer sinceLastShownCame_;
};

Report &report()
{
    static Report instance;
    return instance;
}

} // namespace

void reportUntrappedError(const Runtime::RuntimeError &error)
{
    report().take(error);
}

int untrappedErrorCount()
{
    return report().reported();
}

} // namespace Startup
