// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// What the run time's accessibility filter hands on to the platform's bridge when it was installed
// first, as in the program, with no other handler behind it: recorded by a bridge of the test's
// own, which the offscreen platform loads as it loads a bridge plugin. Every event the filter
// lets through arrives there once, a table's model change does not, and the filter is still in
// place after each event it handed on, also one at which the bridge ran out of memory.
#include "program_fixture.h"
#include "screen_reader_switch.h"
#include "test_main.h"
#include "user_input.h"
#include "window_system_waits.h"

#include <QAccessible>
#include <QAccessibleBridge>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtPlugin>

#include <new>
#include <utility>

namespace {

// The events the bridge was given, one line each: "Focus txtnombre", "Focus List1 item 0",
// "Text txtnombre"; other kinds by their number.
QStringList bridged;

QString describe(const QAccessibleEvent *event)
{
    const QString name = event->object() ? event->object()->objectName() : QStringLiteral("?");
    switch (event->type()) {
    case QAccessible::Focus:
        return event->child() >= 0 ? QStringLiteral("Focus %1 item %2").arg(name).arg(event->child())
                                   : QStringLiteral("Focus ") + name;
    case QAccessible::TableModelChanged: return QStringLiteral("TableModelChanged ") + name;
    case QAccessible::TextCaretMoved:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextSelectionChanged: return QStringLiteral("Text ") + name;
    default: return QStringLiteral("Event %1 %2").arg(int(event->type()), 0, 16).arg(name);
    }
}

// Set, the bridge fails at the next event as an allocation that fails would.
bool bridgeRunsOutOfMemory = false;

class RecordingBridge : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface *) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent *event) override
    {
        if (std::exchange(bridgeRunsOutOfMemory, false))
            throw std::bad_alloc();
        bridged << describe(event);
    }
};

} // namespace

class RecordingBridgePlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "accessibility_bridge.json")

public:
    // Qt keeps the bridges it is given to the end of the process and never deletes them.
    QAccessibleBridge *create(const QString &) override
    {
        static RecordingBridge bridge;
        return &bridge;
    }
};

Q_IMPORT_PLUGIN(RecordingBridgePlugin)

class AccessibilityBridgeTest : public QObject {
    Q_OBJECT

private slots:
    // Accessibility switched on as a screen reader switches it on, through the platform's own
    // interface; the run time's filter is the only handler, installed as the application was made.
    void initTestCase()
    {
        if (QGuiApplication::platformName() != u"offscreen")
            QSKIP("only the offscreen platform hands events to bridge plugins; X11 has its AT-SPI bridge");
        QVERIFY(switchAccessibilityOnAsAScreenReaderDoes());
    }

    void init() { program = std::make_unique<RunningProgram>(); }
    void cleanup() { program.reset(); }

    // "Agregar" empties the box before the box takes the focus again: the bridge hears the focus,
    // once, and none of the text events of the box while it had not the focus.
    void eventsLetThroughReachTheBridgeOnce()
    {
        program->enterName(QStringLiteral("Ana"));
        program->agregar()->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), program->agregar(), Wait::windowSystemMs);
        bridged.clear();
        UserInput::press(program->window(), Qt::Key_Space);
        QCOMPARE(program->items(), QStringList{"Ana"});
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(program->nameBox()),
                                  Wait::windowSystemMs);
        QCOMPARE(bridged.count(QStringLiteral("Focus txtnombre")), 1);
        const qsizetype focusAt = bridged.indexOf(QStringLiteral("Focus txtnombre"));
        QVERIFY2(!bridged.mid(0, focusAt).contains(QStringLiteral("Text txtnombre")), qPrintable(bridged.join(", ")));
    }

    // The filter is the handler again after each event it handed on: a list that takes the focus
    // is still told as the focus of its current name, at every step.
    void theFilterStaysInPlace()
    {
        program->addNames({"Ana", "Beto"});
        program->button("cmdfin")->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), program->button("cmdfin"), Wait::windowSystemMs);
        bridged.clear();
        UserInput::press(program->window(), Qt::Key_Tab);
        UserInput::press(program->window(), Qt::Key_Down);
        QStringList listFocus = bridged.filter(QStringLiteral("Focus List1"));
        listFocus.removeDuplicates();
        QCOMPARE(listFocus, (QStringList{"Focus List1 item 0", "Focus List1 item 1"}));
    }

    // Qt has applied a table's model change before the filter sees it; handed on, it would be
    // applied twice.
    void aTableModelChangeIsNotHandedOn()
    {
        bridged.clear();
        program->addName(QStringLiteral("Ana"));
        QAccessibleTableModelChangeEvent change(program->list(), QAccessibleTableModelChangeEvent::DataChanged);
        QAccessible::updateAccessibility(&change);
        QVERIFY2(bridged.filter(QStringLiteral("TableModelChanged")).isEmpty(), qPrintable(bridged.join(", ")));
        QVERIFY2(!bridged.isEmpty(), "nothing reached the bridge");
    }

    // Memory that runs out in the bridge leaves the filter in place: the caret of the box that
    // does not have the focus still does not reach the screen reader.
    void theFilterStaysInPlaceWhenTheBridgeFails()
    {
        program->agregar()->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), program->agregar(), Wait::windowSystemMs);
        QAccessibleEvent renamed(program->label("Label1"), QAccessible::NameChanged);
        bridgeRunsOutOfMemory = true;
        QVERIFY_THROWS_EXCEPTION(std::bad_alloc, QAccessible::updateAccessibility(&renamed));
        bridged.clear();
        QAccessibleTextCursorEvent caret(program->nameBox(), 0);
        QAccessible::updateAccessibility(&caret);
        QAccessible::updateAccessibility(&renamed);
        QCOMPARE(bridged, QStringList{QStringLiteral("Event %1 Label1").arg(int(QAccessible::NameChanged), 0, 16)});
    }

private:
    std::unique_ptr<RunningProgram> program;
};

PROGRAM_TEST_MAIN(AccessibilityBridgeTest)
#include "tst_accessibility_bridge.moc"
