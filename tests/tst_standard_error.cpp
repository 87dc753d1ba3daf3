// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// The program's own lines on standard error read right wherever they go: a file or a pipe gets
// them as UTF-8 bytes; on Windows a console gets them as characters, whatever its code page.
#include "runtime/core/standard_error.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <string>

#include <unistd.h>

#ifdef _WIN32
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#endif

namespace {

// Where standard error is a file opened as a program's standard error is: in text mode, which on
// Windows ends a line with a carriage return too.
#ifdef _WIN32
constexpr const char *lineEnd = "\r\n";
#else
constexpr const char *lineEnd = "\n";
#endif

// Standard error points at `descriptor` while the redirection lives.
class Redirection {
public:
    explicit Redirection(int descriptor)
    {
        std::fflush(stderr);
        saved_ = dup(fileno(stderr));
        dup2(descriptor, fileno(stderr));
    }
    ~Redirection()
    {
        std::fflush(stderr);
        dup2(saved_, fileno(stderr));
        close(saved_);
    }
    Redirection(const Redirection &) = delete;
    Redirection &operator=(const Redirection &) = delete;

private:
    int saved_ = -1;
};

} // namespace

class StandardErrorTest : public QObject {
    Q_OBJECT

private slots:
    // The lines the program writes, and what the writer must take care of: characters outside
    // ASCII, a line longer than the pieces a console is written in, whose cut falls inside a
    // three-byte character, and no text at all.
    void lines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("the report's Spanish") << QStringLiteral(
            "Error en tiempo de ejecución: no quedó memoria libre para tratar un evento (0x8007000E).");
        QTest::newRow("Greek and Cyrillic in a name") << QStringLiteral("Ελένη, Љиљана, Ñandú");
        QTest::newRow("longer than a piece") << QString(300, QChar(0x20AC));
        QTest::newRow("empty") << QString();
    }

    void fileGetsUtf8_data()
    {
        lines_data();
        QTest::newRow("beyond the basic plane") << QStringLiteral("名前 😀");
    }
    void fileGetsUtf8()
    {
        QFETCH(QString, line);
        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        const QString path = directory.filePath(QStringLiteral("stderr.txt"));
        const QByteArray utf8 = line.toUtf8();
        {
            std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "w");
            QVERIFY(file);
            {
                const Redirection toFile(fileno(file));
                Runtime::writeStandardErrorLine({utf8.constData(), std::size_t(utf8.size())});
            }
            std::fclose(file);
        }
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), utf8 + lineEnd);
    }

#ifdef _WIN32
    // A console of the test's own, set to the code page of a Spanish cmd.exe, in which the UTF-8
    // bytes of "ó" would show as two other characters: it must hold the line's characters.
    void consoleShowsTheCharacters_data()
    {
        lines_data();
    }
    void consoleShowsTheCharacters()
    {
        QFETCH(QString, line);
        HANDLE buffer = consoleBuffer();
        QVERIFY2(buffer != INVALID_HANDLE_VALUE, "no console screen buffer could be made");
        QVERIFY(SetConsoleOutputCP(850));
        const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(buffer), _O_WRONLY | _O_TEXT);
        QVERIFY(descriptor >= 0);
        const QByteArray utf8 = line.toUtf8();
        {
            const Redirection toConsole(descriptor);
            Runtime::writeStandardErrorLine({utf8.constData(), std::size_t(utf8.size())});
        }
        CONSOLE_SCREEN_BUFFER_INFO info{};
        QVERIFY(GetConsoleScreenBufferInfo(buffer, &info));
        // The line, wrapped at the buffer's width, and the line end, which moves to the next row.
        QCOMPARE(info.dwCursorPosition.X, SHORT(0));
        const DWORD cells = DWORD(info.dwCursorPosition.Y) * DWORD(info.dwSize.X);
        std::wstring shown(cells, L' ');
        DWORD read = 0;
        QVERIFY(ReadConsoleOutputCharacterW(buffer, shown.data(), cells, COORD{0, 0}, &read));
        QCOMPARE(QString::fromStdWString(shown).trimmed(), line);
        close(descriptor);
    }

private:
    // Under Wine a test starts with a console that has no screen buffers; a console of its own has.
    static HANDLE consoleBuffer()
    {
        const auto make = [] {
            return CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                             CONSOLE_TEXTMODE_BUFFER, nullptr);
        };
        HANDLE buffer = make();
        if (buffer == INVALID_HANDLE_VALUE) {
            FreeConsole();
            if (AllocConsole())
                buffer = make();
        }
        return buffer;
    }
#endif
};

QTEST_GUILESS_MAIN(StandardErrorTest)
#include "tst_standard_error.moc"
