// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/app/application.h"
#include "startup/this_program_description.h"

#include <QTest>

// Like QTEST_MAIN, but the application is made by the run time, as the program makes it. The
// test's own arguments go to QTest only.
#define PROGRAM_TEST_MAIN(TestClass)                                                                                   \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        const Runtime::Application application(Startup::thisProgramDescription);                                       \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
