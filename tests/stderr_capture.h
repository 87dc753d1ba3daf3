// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>
#include <QTemporaryFile>

// What the process writes to standard error while the capture lives.
class StderrCapture {
public:
    [[nodiscard]] StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture &) = delete;
    StderrCapture &operator=(const StderrCapture &) = delete;

    // Ends the capture and gives what was written, line by line.
    QStringList lines();
    // The lines of the report of untrapped errors, without the toolkit's own warnings.
    QStringList reportLines();

private:
    void restore();

    QTemporaryFile file_;
    int saved_ = -1;
};
