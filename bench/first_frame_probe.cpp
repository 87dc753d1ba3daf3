// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// Preloaded (LD_PRELOAD) into a Qt program by bench/startup. With FIRST_FRAME_PROBE set it writes
// to standard output the monotonic time at which the application object is made, then, once the
// first paint of a top-level widget is done and flushed (control is back in the event loop), the
// time and the resident memory; half a second later the resident memory again, the proportional
// and the private dirty memory, and whether the GL stack is mapped, and it ends the process at
// once. Without the variable it does nothing. The programs measured carry none of
// this: it comes in only by the preload, into both alike.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// A field of /proc/self/smaps_rollup (Pss, Private_Dirty) in KiB, or -1.
long rollupKibibytes(const std::string &field)
{
    std::ifstream rollup("/proc/self/smaps_rollup");
    for (std::string line; std::getline(rollup, line);) {
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

// Whether the Mesa GL stack is mapped: its LLVM, which only the GL drivers bring in.
int glStackMapped()
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find("libLLVM") != std::string::npos || line.find("_dri.so") != std::string::npos)
            return 1;
    }
    return 0;
}

long residentKibibytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

class FirstFrame : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, [] {
                std::printf("first-frame-ns %lld\nfirst-frame-rss-kib %ld\n", monotonicNanoseconds(),
                            residentKibibytes());
                QTimer::singleShot(500, [] {
                    std::printf("settled-rss-kib %ld\nsettled-pss-kib %ld\nsettled-private-dirty-kib %ld\n"
                                "gl-stack-mapped %d\n",
                                residentKibibytes(), rollupKibibytes("Pss"), rollupKibibytes("Private_Dirty"),
                                glStackMapped());
                    std::fflush(stdout);
                    _exit(0);
                });
            });
        }
        return false;
    }
};

void installProbe()
{
    if (!std::getenv("FIRST_FRAME_PROBE"))
        return;
    // The libraries are loaded and the application object is being made: what follows is the
    // program's own start-up.
    std::printf("application-ns %lld\n", monotonicNanoseconds());
    QCoreApplication::instance()->installEventFilter(new FirstFrame);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
