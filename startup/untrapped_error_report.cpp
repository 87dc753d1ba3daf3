#include "startup/untrapped_error_report.h"

#include "runtime/error_box.h"

#include <QElapsedTimer>

#include <cstdio>

namespace Startup {

namespace {

struct ReportState {
    int reported = 0;
    bool boxOpen = false;
    int unwritten = 0; // arrived while the box was open, not yet written
    QElapsedTimer sinceLastLine;
};

ReportState &state()
{
    static ReportState instance;
    return instance;
}

void writeLine(const QString &line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    state().sinceLastLine.start();
}

QString withCount(const Runtime::RuntimeError &error, int count)
{
    return count > 1 ? QStringLiteral("%1 (%2 veces)").arg(error.message()).arg(count) : error.message();
}

} // namespace

void reportUntrappedError(const Runtime::RuntimeError &error)
{
    ReportState &s = state();
    ++s.reported;
    if (s.boxOpen) {
        ++s.unwritten;
        if (s.sinceLastLine.hasExpired(1000)) {
            writeLine(withCount(error, s.unwritten));
            s.unwritten = 0;
        }
        return;
    }

    writeLine(error.message());
    s.boxOpen = true;
    Runtime::showErrorBox(error.message());
    s.boxOpen = false;
    if (s.unwritten > 0) {
        writeLine(QStringLiteral("%1 errores más mientras el aviso estaba abierto.").arg(s.unwritten));
        s.unwritten = 0;
    }
}

int untrappedErrorCount()
{
    return state().reported;
}

} // namespace Startup
