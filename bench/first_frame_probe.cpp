// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// Preloaded (LD_PRELOAD) into a Qt program by bench/startup. With FIRST_FRAME_PROBE set it writes
// to standard output the monotonic time at which the application object is made, then, once the
// first paint of a top-level widget is done and flushed (control is back in the event loop), the
// time and the resident memory; half a second later the resident memory again, and it ends the
// process at once. Without the variable it does nothing. The programs measured carry none of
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
                    std::printf("settled-rss-kib %ld\n", residentKibibytes());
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
