// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QString>
#include <QTest>

// Where the picture of the name box differs from Qt's own box: the number of pixels and the first
// few of them, or nothing. With the environment variable `folder` set to a folder, both pictures
// are saved there, named by the test function, its row and `step`.
inline QString pictureDifferences(const QImage &ours, const QImage &qts, const char *folder, const QString &step = {})
{
    if (qEnvironmentVariableIsSet(folder)) {
        QString name = QStringLiteral("%1-%2").arg(QString::fromLatin1(QTest::currentTestFunction()),
                                                   QString::fromLatin1(QTest::currentDataTag()));
        if (!step.isEmpty())
            name += QLatin1Char('-') + step;
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
        const QString saved = qEnvironmentVariable(folder);
        ours.save(QStringLiteral("%1/%2-box.png").arg(saved, name));
        qts.save(QStringLiteral("%1/%2-qt.png").arg(saved, name));
    }
    if (ours.size() != qts.size())
        return QStringLiteral("the pictures differ in size");
    int differing = 0;
    QString where;
    for (int y = 0; y < ours.height(); ++y) {
        for (int x = 0; x < ours.width(); ++x) {
            if (ours.pixel(x, y) == qts.pixel(x, y))
                continue;
            if (++differing <= 6) {
                where += QStringLiteral(" (%1,%2) %3 for %4")
                             .arg(x)
                             .arg(y)
                             .arg(ours.pixel(x, y), 6, 16)
                             .arg(qts.pixel(x, y), 6, 16);
            }
        }
    }
    return differing ? QStringLiteral("%1 pixels differ from Qt's own box:%2").arg(differing).arg(where) : QString();
}
