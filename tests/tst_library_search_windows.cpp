// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// Once the run time has made the application, a DLL asked for by name is not taken from the
// executable's folder or from the working folder, though one of that name lies there and loads
// when it is asked for by its place.
#include "test_main.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <windows.h>

namespace {

constexpr DWORD moduleNotFound = ERROR_MOD_NOT_FOUND;

} // namespace

class LibrarySearchWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void plantedLibraryIsNotLoadedByName_data()
    {
        QTest::addColumn<bool>("inWorkingFolder");
        QTest::addColumn<DWORD>("searchThatFindsIt");
        QTest::newRow("beside the executable") << false << DWORD(LOAD_LIBRARY_SEARCH_APPLICATION_DIR);
        QTest::newRow("in the working folder") << true << DWORD(0);
    }
    void plantedLibraryIsNotLoadedByName()
    {
        QFETCH(bool, inWorkingFolder);
        QFETCH(DWORD, searchThatFindsIt);
        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/planted_library.dll");
        QVERIFY2(QFile::exists(beside), qPrintable(beside));
        QTemporaryDir working;
        QVERIFY(working.isValid());
        const QString previous = QDir::currentPath();
        QString name = QStringLiteral("planted_library.dll");
        QString place = beside;
        if (inWorkingFolder) {
            name = QStringLiteral("planted_in_working_folder.dll");
            place = working.filePath(name);
            QVERIFY(QFile::copy(beside, place));
            QVERIFY(QDir::setCurrent(working.path()));
        }
        const std::wstring wideName = name.toStdWString();
        const HMODULE byName = LoadLibraryW(wideName.c_str());
        const DWORD error = GetLastError();
        const std::wstring widePlace = QDir::toNativeSeparators(place).toStdWString();
        const HMODULE byPlace = searchThatFindsIt ? LoadLibraryExW(wideName.c_str(), nullptr, searchThatFindsIt)
                                                  : LoadLibraryExW(widePlace.c_str(), nullptr, 0);
        QDir::setCurrent(previous);
        for (HMODULE loaded : {byName, byPlace})
            if (loaded)
                FreeLibrary(loaded);
        QVERIFY2(!byName, "the DLL was loaded by its name alone");
        QCOMPARE(error, moduleNotFound);
        QVERIFY2(byPlace, "the DLL itself does not load");
    }
};

PROGRAM_TEST_MAIN(LibrarySearchWindowsTest)
#include "tst_library_search_windows.moc"
