// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// Started where no display can be opened, the built program says so in one Spanish line on
// standard error, naming what it tried, and ends with status 1: no abort, no core dump.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

// Each data row describes an environment without a usable display. The test builds it from its own
// environment, runs the program there as a child process, and judges how it ended and the first
// line it wrote to standard error. Columns are fetched by name, so both functions must agree on
// names and types.
class NoDisplayTest : public QObject {
    Q_OBJECT

private slots:
    void endsWithASpanishLineAndStatusOne_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<int>("addressSpaceKiB");
        QTest::addColumn<QString>("tried");
        // A null string leaves that variable unset, and 0 leaves the address space unlimited.
        QTest::newRow("nothing set") << QString() << QString() << 0
                                     << "(se probó DISPLAY sin definir y WAYLAND_DISPLAY sin definir)";
        QTest::newRow("neither answers") << ":64999"
                                         << "nada" << 0 << "(se probó DISPLAY=\":64999\" y WAYLAND_DISPLAY=\"nada\")";
        QTest::newRow("tight address space")
            << QString() << QString() << 200 * 1024 << "(se probó DISPLAY sin definir y WAYLAND_DISPLAY sin definir)";
    }
    void endsWithASpanishLineAndStatusOne()
    {
        QFETCH(QString, display);
        QFETCH(QString, waylandDisplay);
        QFETCH(int, addressSpaceKiB);
        QFETCH(QString, tried);
#if defined(__SANITIZE_ADDRESS__)
        if (addressSpaceKiB)
            QSKIP("the address sanitizer reserves more address space than the limit");
#endif
        QTemporaryDir runtimeDir;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Inherited values would let the child reach the session's real display or pick another
        // platform plugin.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
            environment.remove(QString::fromLatin1(name));
        // In this fresh, empty directory the relative name "nada" finds no Wayland socket.
        environment.insert("XDG_RUNTIME_DIR", runtimeDir.path());
        if (!display.isEmpty())
            environment.insert("DISPLAY", display);
        if (!waylandDisplay.isEmpty())
            environment.insert("WAYLAND_DISPLAY", waylandDisplay);

        QProcess process;
        process.setProcessEnvironment(environment);
        // Both %1 take the same number, in KiB: 204800 sets a limit, 0 skips it. The exec replaces
        // the shell, so a crash of the program reaches QProcess as a crash.
        process.start(
            "sh", {"-c", QStringLiteral("ulimit -c 0; [ %1 -eq 0 ] || ulimit -v %1; exec \"$0\"").arg(addressSpaceKiB),
                   PROGRAM_EXECUTABLE});
        QVERIFY(process.waitForFinished(20000));
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
        // Checked first, since the exit code means something only after a normal exit.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        const QString first = errors.section(u'\n', 0, 0);
        QCOMPARE(first, QStringLiteral("agregar-y-borrar-items: no se pudo abrir ninguna pantalla ") + tried + u'.');
    }
};

QTEST_GUILESS_MAIN(NoDisplayTest)
#include "tst_no_display.moc"
