// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/toolkit.h"

#include <QApplication>
#include <QTest>

// Like QTEST_MAIN, but the application is made the way the program makes it: a one-word command
// line and the toolkit prepared in Spanish. The test's own arguments go to QTest only.
#define PROGRAM_TEST_MAIN(TestClass)                                                                                   \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        static int applicationArgc = 1;                                                                                \
        static char name[] = "agregar-y-borrar-items";                                                                 \
        static char *applicationArgv[] = {name, nullptr};                                                              \
        QApplication application(applicationArgc, applicationArgv);                                                    \
        QApplication::setQuitOnLastWindowClosed(false);                                                                \
        Runtime::prepareToolkit(Runtime::Language::SpanishSpain);                                                      \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
