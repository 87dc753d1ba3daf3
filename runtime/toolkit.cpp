// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/toolkit.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Runtime {

void prepareToolkit(Language)
{
    // The name of the installed desktop entry, by which the desktop finds the window's icon and menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(PROGRAM_DESKTOP_ID));

    // Spanish first; where the catalogue is missing the toolkit keeps its English texts.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);

    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QFont::insertSubstitutions(QStringLiteral("Small Fonts"),
                               {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans Narrow")});
}

} // namespace Runtime
