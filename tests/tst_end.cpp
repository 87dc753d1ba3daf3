// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// The two ends of a run. "Salir" and closing the window end the event loop, after which neither a
// tick nor a click reaches a handler; Load runs once, before the window is shown and before the
// first tick.
#include "program_fixture.h"
#include "test_main.h"
#include "user_input.h"
#include "window_system_waits.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <functional>
#include <optional>

namespace {

// Runs `act` for every event of one kind that one window receives.
class WindowEventSpy : public QObject {
public:
    [[nodiscard]] WindowEventSpy(QEvent::Type type, std::function<void(QWidget *)> act)
        : type_(type), act_(std::move(act))
    {
        qApp->installEventFilter(this);
    }
    ~WindowEventSpy() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == type_ && widget && widget->isWindow() && widget->objectName() == u"Form1")
            act_(widget);
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void(QWidget *)> act_;
};

// The message a window manager sends when the user closes a window by its frame.
void sendDeleteWindow(QWindow *window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11->connection();
    const auto atom = [connection](const char *name) {
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, qstrlen(name), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return value;
    };
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, false, message.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}

} // namespace

class EndTest : public QObject {
    Q_OBJECT

private slots:
    void endingStopsTheEventLoopAndEveryHandler_data()
    {
        QTest::addColumn<QString>("means");
        QTest::newRow("Salir") << "Salir";
        QTest::newRow("close") << "close";
        QTest::newRow("WM_DELETE_WINDOW") << "WM_DELETE_WINDOW";
    }
    void endingStopsTheEventLoopAndEveryHandler()
    {
        QFETCH(QString, means);
        if (means == u"WM_DELETE_WINDOW" && QGuiApplication::platformName() != u"xcb")
            QSKIP("only an X11 window receives WM_DELETE_WINDOW");

        RunningProgram program(RunningProgram::Start::Later);
        const TestClock clock(program);
        const auto readings = [&clock] { return clock.readings(); };
        program.start();
        const TimerExpirations expirations(program);
        QVERIFY(expirations.watching());
        ModalBoxWatcher boxes;
        QPushButton *agregar = program.button("cmdagregar");

        // Names in the list: "Salir" loses them without a question.
        program.nameBox()->setText(QStringLiteral("Ana"));
        UserInput::click(agregar);
        QCOMPARE(program.items(), QStringList{"Ana"});
        QTRY_VERIFY2_WITH_TIMEOUT(readings() > 2 && expirations.count() > 0, "the clock did not tick before the end",
                                  Wait::windowSystemMs);

        int clicksOfAgregar = 0;
        QObject::connect(agregar, &QAbstractButton::clicked, [&] { ++clicksOfAgregar; });

        // The moment the program ends, its window hides: note what the handlers had done by then,
        // and queue a click on "Agregar" behind it.
        std::optional<int> readingsAtEnd;
        int expirationsAtEnd = 0;
        QString clockAtEnd;
        WindowEventSpy atEnd(QEvent::Hide, [&](QWidget *) {
            if (readingsAtEnd)
                return;
            readingsAtEnd = readings();
            expirationsAtEnd = expirations.count();
            clockAtEnd = program.label("lblhora")->text();
            program.nameBox()->setText(QStringLiteral("Luis"));
            QMetaObject::invokeMethod(agregar, &QAbstractButton::click, Qt::QueuedConnection);
        });

        QTimer::singleShot(0, [&] {
            // Let a tick fall due, so that one is pending when the program ends.
            QThread::msleep(3);
            if (means == u"Salir")
                UserInput::click(program.button("cmdfin"));
            else if (means == u"close")
                program.window()->close();
            else
                sendDeleteWindow(program.window()->windowHandle());
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        watchdog.start(Wait::windowSystemMs);

        // The same loop the program runs; End makes it return 0.
        QCOMPARE(QApplication::exec(), 0);
        watchdog.stop();

        QVERIFY(program.form().hasEnded());
        QVERIFY(readingsAtEnd.has_value());
        QVERIFY(!program.window()->isVisible());
        QVERIFY(boxes.seen().empty());

        // Time for the queued click, and for ticks were the clock still running.
        QVERIFY2(Wait::eventLoopCaughtUp(100), "the event loop did not catch up after the end");
        QCOMPARE(clicksOfAgregar, 1);                  // the queued click reached the button...
        QCOMPARE(program.items(), QStringList{"Ana"}); // ...but not its handler,
        QCOMPARE(program.nameBox()->text(), QStringLiteral("Luis"));
        QCOMPARE(readings(), *readingsAtEnd);            // and no tick reached the clock:
        QCOMPARE(expirations.count(), expirationsAtEnd); // the timer made none
        QCOMPARE(program.label("lblhora")->text(), clockAtEnd);
    }

    void loadRunsOnceBeforeTheWindowIsShownAndBeforeTheFirstTick()
    {
        RunningProgram program(RunningProgram::Start::Later);
        const TestClock clock(program);
        const auto readings = [&clock] { return clock.readings(); };
        std::optional<int> readingsAtShow;
        QString clockAtShow;
        WindowEventSpy atShow(QEvent::Show, [&](QWidget *window) {
            if (readingsAtShow)
                return;
            readingsAtShow = readings();
            clockAtShow = window->findChild<QLabel *>(QStringLiteral("lblhora"))->text();
        });

        program.start();
        QVERIFY(readingsAtShow.has_value());
        // Load read the clock once and wrote its time, and no tick was handled before the window
        // was shown: the user never sees the one-space caption.
        QCOMPARE(*readingsAtShow, 1);
        QCOMPARE(clockAtShow, TestClock::textOfReading(1));

        // Then the ticks take over.
        QTRY_VERIFY2_WITH_TIMEOUT(readings() > 3, "the ticks did not take over from the first reading",
                                  Wait::windowSystemMs);
        QTRY_VERIFY2_WITH_TIMEOUT(program.label("lblhora")->text() != clockAtShow,
                                  "the clock's text did not change after the first reading", Wait::windowSystemMs);
    }
};

PROGRAM_TEST_MAIN(EndTest)
#include "tst_end.moc"
