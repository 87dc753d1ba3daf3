// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// The command line is ignored: the built program, started with options that Qt would otherwise
// obey, shows the same window as when started with none. Each run is ended by a click on "Salir"
// and exits with status 0. Needs a real X display; on the offscreen platform it skips.
#include "test_main.h"
#include "window_system_waits.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

namespace {

// What changes between two screenshots: the clock label's text, and the caret at the start of the
// empty name box, which blinks.
const QRect clockLabel(56, 280, 57, 17);
const QRect caret(97, 66, 10, 21);
const QPoint salir(320, 156);

QByteArray outputOf(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000))
        process.kill();
    return process.readAllStandardOutput();
}

bool sameOutsideBlinks(const QImage &a, const QImage &b)
{
    if (a.isNull() || a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!clockLabel.contains(x, y) && !caret.contains(x, y) && a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

struct Window {
    QRect geometry;
    QImage picture;
};

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != u"xcb")
            QSKIP("starts the program in a real X display");
    }

    void optionsForQtChangeNothing()
    {
        Window plain;
        run({}, plain);
        if (QTest::currentTestFailed())
            return;
        Window withOptions;
        run({"-reverse", "-style", "windows", "-qwindowgeometry", "100x100+5+5"}, withOptions);
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(plain.geometry.size(), QSize(370, 305));
        QCOMPARE(withOptions.geometry, plain.geometry);
        QVERIFY2(sameOutsideBlinks(withOptions.picture, plain.picture),
                 "the window looks different when started with options");
    }

private:
    // Starts the program, finds its window, takes its picture once it has settled, and ends it by
    // a click on "Salir".
    void run(const QStringList &arguments, Window &window)
    {
        // The pointer stays away from the window: no button shows a hover, no box takes the focus.
        outputOf("xdotool", {"mousemove", "1200", "1000"});

        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(PROGRAM_EXECUTABLE), arguments);
        QVERIFY(program.waitForStarted());
        const auto stop = qScopeGuard([&] {
            if (program.state() != QProcess::NotRunning) {
                program.kill();
                program.waitForFinished();
            }
        });

        QString id;
        for (const QDeadlineTimer deadline(Wait::windowSystemMs); id.isEmpty() && !deadline.hasExpired();) {
            id = QString::fromLatin1(
                     outputOf("xdotool", {"search", "--all", "--onlyvisible", "--pid",
                                          QString::number(program.processId()), "--name", "^Agregar y borrar Items$"}))
                     .section(u'\n', 0, 0);
            if (id.isEmpty())
                QThread::msleep(100);
        }
        QVERIFY2(!id.isEmpty(), "the program's window did not appear");

        const QString info = QString::fromLatin1(outputOf("xwininfo", {"-id", id}));
        const auto field = [&info](const char *name) {
            const QRegularExpression pattern(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(name)));
            return pattern.match(info).captured(1).toInt();
        };
        window.geometry =
            QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));

        // Pictures until two in a row agree: the window has painted its first frame.
        QImage previous;
        for (const QDeadlineTimer deadline(Wait::windowSystemMs); !deadline.hasExpired();) {
            QThread::msleep(100);
            const QImage picture = QImage::fromData(outputOf("import", {"-window", id, "png:-"}), "PNG");
            if (sameOutsideBlinks(picture, previous)) {
                window.picture = picture;
                break;
            }
            previous = picture;
        }
        QVERIFY2(!window.picture.isNull(), "no steady picture of the window");
        QSet<QRgb> colours;
        for (int y = 0; y < window.picture.height(); y += 3)
            for (int x = 0; x < window.picture.width(); x += 3)
                colours.insert(window.picture.pixel(x, y));
        QVERIFY2(colours.size() > 8, "the picture is blank");

        outputOf("xdotool",
                 {"mousemove", "--window", id, QString::number(salir.x()), QString::number(salir.y()), "click", "1"});
        QVERIFY2(program.waitForFinished(Wait::windowSystemMs), "\"Salir\" did not end the program");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

PROGRAM_TEST_MAIN(CommandLineTest)
#include "tst_command_line.moc"
