// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QSocketNotifier;

namespace Runtime {

// A periodic timer kept by the kernel and read on the event loop. It keeps its own schedule
// however long a handler runs, and the expirations that pile up while the thread is busy are
// read at once, as one tick.
class KernelTimer : public QObject {
    Q_OBJECT

public:
    // A running timer, or none where the system has no such timer.
    static KernelTimer *start(int intervalMilliseconds, QObject *parent);
    ~KernelTimer() override;

    void stop();

signals:
    void timeout();

private:
    KernelTimer(int descriptor, QObject *parent);
    void readExpirations();

    int descriptor_;
    QSocketNotifier *notifier_;
};

} // namespace Runtime
