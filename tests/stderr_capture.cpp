// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "stderr_capture.h"

#include <QFile>
#include <QRegularExpression>

#include <unistd.h>

#include <cstdio>

// Points the standard error descriptor at a temporary file, which also catches output that
// bypasses the C stream. Reading ends the capture for good: lines() restores the descriptor, then
// opens the file again by name.
StderrCapture::StderrCapture()
{
    file_.open();
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    ::dup2(file_.handle(), STDERR_FILENO);
}

StderrCapture::~StderrCapture()
{
    restore();
}

QStringList StderrCapture::lines()
{
    restore();
    QFile read(file_.fileName());
    read.open(QIODevice::ReadOnly);
    return QString::fromUtf8(read.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QStringList StderrCapture::reportLines()
{
    static const QRegularExpression report(QStringLiteral("^(Error en tiempo de ejecución: |\\d+ errores más)"));
    return lines().filter(report);
}

void StderrCapture::restore()
{
    if (saved_ < 0)
        return;
    // Buffered text must reach the file before the descriptor changes back.
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
}
