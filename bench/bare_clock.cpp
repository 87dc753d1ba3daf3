// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// The baseline: a bare Qt program whose only work is a 1 ms precise timer that sets a label to the
// current time.
#include "tick_report.h"

#include <QApplication>
#include <QLabel>
#include <QTime>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QLabel label;
    label.resize(370, 305);
    label.show();

    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, &label, [&label] {
        label.setText(QTime::currentTime().toString());
        countTick();
    });
    timer.start();
    return QApplication::exec();
}
