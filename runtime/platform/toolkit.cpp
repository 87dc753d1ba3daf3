// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/platform/toolkit.h"

#include "runtime/platform/fonts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Runtime {

namespace {

QLocale localeOf(Language language)
{
    switch (language) {
    case Language::SpanishSpain: return QLocale(QLocale::Spanish, QLocale::Spain);
    }
    return QLocale::c();
}

} // namespace

void prepareToolkit(const ProgramDescription &program)
{
    // The name of the installed desktop entry, by which the desktop finds the window's icon and menu entry.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(program.desktopId));

    // The program's language first; where the catalogue is missing the toolkit keeps its English texts.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(localeOf(program.language), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);

    substituteFormFaces();
}

} // namespace Runtime
