// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// Memory that runs out is a run-time error like any other, never the program's end: in the body
// of a handler and in the toolkit's own handling of an event such as a paste (each step of the
// commands is played with memory running out by tst_list_commands). Each is reported, every reference is given back,
// the list stays as it was and the program goes on.
#include "program_fixture.h"
#include "runtime/core/error_text.h"
#include "startup/handler_frame.h"
#include "steady_caret.h"
#include "test_main.h"
#include "user_input.h"
#include "window_system_waits.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <qpa/qplatformdrag.h>
#include <qpa/qwindowsysteminterface.h>

#ifndef _WIN32
#include <malloc.h>
#include <sys/resource.h>
#endif

#include <fstream>
#include <new>
#include <string>
#include <utility>

using Runtime::Operation;

namespace {

// The box's text for memory running out in that operation of that control.
QString outOfMemoryText(std::string_view control, Operation operation)
{
    return Runtime::errorBoxText(Runtime::RuntimeError(Runtime::OutOfMemory, control, operation));
}

// Throws as an allocation that fails would, from inside the toolkit's handling of a key.
class FailingPaste : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste))
            throw std::bad_alloc();
        return false;
    }
};

void bodyThatRunsOutOfMemory(Runtime::Form &)
{
    throw std::bad_alloc();
}

#ifndef _WIN32
// The address space the process has mapped now, in bytes.
rlim_t mappedBytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmSize:"))
            return rlim_t(std::stoull(line.substr(7))) * 1024;
    }
    return 0;
}

// Holds the process's address space to what it has mapped now and a little more.
class AddressSpaceLimit {
public:
    [[nodiscard]] explicit AddressSpaceLimit(rlim_t headroom)
    {
        getrlimit(RLIMIT_AS, &saved_);
        const rlimit limited{mappedBytes() + headroom, saved_.rlim_max};
        setrlimit(RLIMIT_AS, &limited);
    }
    ~AddressSpaceLimit() { lift(); }
    void lift() { setrlimit(RLIMIT_AS, &saved_); }

private:
    rlimit saved_{};
};

#endif

// How a person, an input method or a screen reader edits the name box, or does something to it
// that is no edit.
enum class Way {
    Typing,
    Backspace,
    CutKey,
    PasteKey,
    UndoKey,
    RedoKey,
    SelectAllKey,
    ShiftArrow,
    MenuUndo,
    MenuRedo,
    MenuCut,
    MenuPaste,
    MenuDelete,
    MenuSelectAll,
    MiddleClick,
    Drop,
    DragSelecting,
    InputMethod,
    ReaderInsert,
    ReaderDelete,
    ReaderReplace,
    ReaderSetText,
    Hover,
    ShiftAlone,
    RightClick,
};

// A key of the platform's own combination for a standard action (Redo is Ctrl+Shift+Z here and
// Ctrl+Y on Windows).
void pressStandard(QWidget *anyInWindow, QKeySequence::StandardKey standard)
{
    const QKeyCombination combination = QKeySequence(standard)[0];
    UserInput::press(anyInWindow, combination.key(), combination.keyboardModifiers());
}

QPoint inWindow(QWidget *widget, QPoint at)
{
    return widget->mapTo(widget->window(), at);
}

// The entry of the box's menu that Qt's box shows with this text (before its shortcut).
QAction *menuEntry(const char *entry)
{
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text().section(u'\t', 0, 0) == QLineEdit::tr(entry))
            return action;
    }
    return nullptr;
}

const char *menuEntryOf(Way way)
{
    switch (way) {
    case Way::MenuUndo: return "&Undo";
    case Way::MenuRedo: return "&Redo";
    case Way::MenuCut: return "Cu&t";
    case Way::MenuPaste: return "&Paste";
    case Way::MenuDelete: return "Delete";
    case Way::MenuSelectAll: return "Select All";
    default: return nullptr;
    }
}

} // namespace

class OutOfMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        program = std::make_unique<RunningProgram>();
        program->addNames({"uno", "dos"});
    }
    void cleanup() { program.reset(); }

    // Outside any operation: the frame reports it as the handling of the event by the window.
    void memoryRunsOutInTheBody()
    {
        const ModalBoxWatcher watcher;
        const int errors = program->untrappedErrors();
        QCOMPARE(Startup::handler<bodyThatRunsOutOfMemory>(program->form()), Runtime::OutOfMemory);
        QCOMPARE(program->untrappedErrors(), errors + 1);
        QTRY_COMPARE_WITH_TIMEOUT(watcher.seen().size(), std::size_t(1), Wait::windowSystemMs);
        QCOMPARE(watcher.seen().front().text, outOfMemoryText("Form1", Operation::EventHandling));
        QCOMPARE(program->referenceCounts(), baselineReferenceCounts());
        expectTheProgramGoesOn();
    }

    // Thrown from within the toolkit's handling of Ctrl+V in the box, as a failing allocation there
    // throws: caught where the run time hands the event to Qt.
    void memoryRunsOutWhileTheToolkitHandlesAPaste()
    {
        FailingPaste failing;
        program->nameBox()->installEventFilter(&failing);
        program->enterName(QStringLiteral("tres"));
        const ModalBoxWatcher watcher;
        UserInput::paste(program->window(), QStringLiteral("cuatro"));
        QTRY_COMPARE_WITH_TIMEOUT(watcher.seen().size(), std::size_t(1), Wait::windowSystemMs);
        QCOMPARE(watcher.seen().front().text, outOfMemoryText("txtnombre", Operation::EventHandling));
        program->nameBox()->removeEventFilter(&failing);
        QCOMPARE(program->nameBox()->text(), QStringLiteral("tres"));
        QCOMPARE(program->items(), QStringList({"uno", "dos"}));
        expectTheProgramGoesOn();
    }

    // Should memory still run out inside Qt's edit, when the text has changed already, the box
    // is put back as it was before the paste, its cursor and selection too.
    void theBoxIsPutBackWhenMemoryRunsOutInsideAnEdit()
    {
        program->enterName(QStringLiteral("tres"));
        QLineEdit *box = program->nameBox();
        box->setSelection(1, 2);
        bool thrown = false;
        const QMetaObject::Connection failing = QObject::connect(box, &QLineEdit::textChanged, [&thrown, box] {
            if (std::exchange(thrown, true))
                return;
            // An input method asks the box about its text while the edit is half made, as it does
            // at each change: the box must not take that for a state to put back.
            QInputMethodQueryEvent query(Qt::ImQueryAll);
            QCoreApplication::sendEvent(box, &query);
            throw std::bad_alloc();
        });
        const ModalBoxWatcher watcher;
        UserInput::paste(program->window(), QStringLiteral("cuatro"));
        QTRY_COMPARE_WITH_TIMEOUT(watcher.seen().size(), std::size_t(1), Wait::windowSystemMs);
        QObject::disconnect(failing);
        QCOMPARE(watcher.seen().front().text, outOfMemoryText("txtnombre", Operation::EventHandling));
        QCOMPARE(box->text(), QStringLiteral("tres"));
#ifndef _WIN32
        // Under Wine the focus sometimes leaves the box for the message with a reason for which
        // Qt's box drops its selection, so there the selection depends on Wine's timing.
        QCOMPARE(box->selectionStart(), 1);
        QCOMPARE(box->selectedText(), QStringLiteral("re"));
#endif
        expectTheTextShown(box);
        UserInput::press(program->window(), Qt::Key_End);
        UserInput::type(program->window(), u"s");
        QCOMPARE(box->text(), QStringLiteral("tress"));
        expectTheProgramGoesOn();
    }

    // The sequence that once crashed, under a real limit on the address space: with "Ana" in the
    // list, six million characters pasted over the box's text, the message answered with Return,
    // then Ctrl+A, End, Home, typing and Agregar. The limits go from just enough for the program
    // to enough for the paste, so that each place where the paste can fail is reached. Each runs
    // in a process of its own, which must end normally.
    void theSequenceThatCrashedEndsNormally_data()
    {
        QTest::addColumn<int>("headroomMegabytes");
        for (const int megabytes : {8, 24, 64, 128, 192, 256, 320, 400, 480, 560, 640, 800})
            QTest::addRow("%d MB", megabytes) << megabytes;
    }
    void theSequenceThatCrashedEndsNormally()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer maps terabytes of shadow memory; no limit on the address space fits it");
#elif defined(_WIN32)
        QSKIP("Windows has no limit on a process's own address space that it can set, as RLIMIT_AS is on Linux");
#endif
        QFETCH(int, headroomMegabytes);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HEADROOM_MEGABYTES"), QString::number(headroomMegabytes));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("sequenceUnderTheLimit")});
        QVERIFY(child.waitForFinished(120'000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
    // The child's part, run by the test above.
    void sequenceUnderTheLimit()
    {
#ifdef _WIN32
        QSKIP("run by theSequenceThatCrashedEndsNormally, which Windows skips");
#else
        const QByteArray headroom = qgetenv("HEADROOM_MEGABYTES");
        if (headroom.isEmpty())
            QSKIP("run by theSequenceThatCrashedEndsNormally in a process of its own");
        program = std::make_unique<RunningProgram>();
        program->addName(QStringLiteral("Ana"));
        const QString pasted(6'000'000, u'n');
        QGuiApplication::clipboard()->setText(pasted);
        QLineEdit *box = program->nameBox();
        UserInput::click(box);
        const QString before = box->text();
        const ModalBoxWatcher watcher([](QWidget *shown) { QTest::keyClick(shown->windowHandle(), Qt::Key_Return); });
        const AddressSpaceLimit limit(rlim_t(headroom.toLongLong()) << 20);
        UserInput::press(program->window(), Qt::Key_A, Qt::ControlModifier);
        UserInput::press(program->window(), Qt::Key_V, Qt::ControlModifier);
        QTRY_VERIFY2_WITH_TIMEOUT(!QApplication::activeModalWidget(), "a box is still open", Wait::windowSystemMs);
        // The paste was made whole, or not at all and the user was told.
        if (box->text() == before) {
            QCOMPARE(watcher.seen().size(), std::size_t(1));
            QCOMPARE(watcher.seen().front().text, outOfMemoryText("txtnombre", Operation::Paste));
        } else {
            QCOMPARE(box->text(), pasted);
        }
        const QString held = box->text();
        for (const Qt::Key key : {Qt::Key_A, Qt::Key_End, Qt::Key_Home}) {
            UserInput::press(program->window(), key, key == Qt::Key_A ? Qt::ControlModifier : Qt::NoModifier);
            QCOMPARE(box->text(), held);
            expectTheTextShown(box);
        }
        expectTheStartShown(box);
        UserInput::type(program->window(), u"x");
        QVERIFY(box->text() == held || box->text() == QStringLiteral("x") + held);
        expectTheTextShown(box);
        const QString added = box->text();
        UserInput::click(program->agregar());
        QTRY_VERIFY2_WITH_TIMEOUT(!QApplication::activeModalWidget(), "a box is still open", Wait::windowSystemMs);
        // Agregar appends the name, or fails with too little memory for it and keeps it in the box.
        if (program->items().size() == 2)
            QCOMPARE(program->items(), QStringList({"Ana", added}));
        else
            QCOMPARE(box->text(), added);
        QCOMPARE(program->items().front(), QStringLiteral("Ana"));
        QCOMPARE(program->referenceCounts(), baselineReferenceCounts());
#endif
    }

    // Every way of editing the name box asks for the memory of its edit before Qt makes it. With
    // a name so long that no edit of it fits in what is left, each is refused: the box stays as it
    // was, and the user is told once. Moving the pointer over the box, pressing Shift alone and
    // opening the box's menu are no edits, and open nothing.
    void everyEditAsksForItsMemoryFirst_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("told");
        const QString paste = outOfMemoryText("txtnombre", Operation::Paste);
        const QString edit = outOfMemoryText("txtnombre", Operation::Edit);
        QTest::newRow("typing a letter") << Way::Typing << edit;
        QTest::newRow("Backspace") << Way::Backspace << edit;
        QTest::newRow("cut by its key") << Way::CutKey << edit;
        QTest::newRow("paste by its key") << Way::PasteKey << paste;
        QTest::newRow("undo by its key") << Way::UndoKey << edit;
        QTest::newRow("redo by its key") << Way::RedoKey << edit;
        QTest::newRow("select all by its key") << Way::SelectAllKey << edit;
        QTest::newRow("Shift+Left, which selects") << Way::ShiftArrow << edit;
        QTest::newRow("the menu's Undo") << Way::MenuUndo << edit;
        QTest::newRow("the menu's Redo") << Way::MenuRedo << edit;
        QTest::newRow("the menu's Cut") << Way::MenuCut << edit;
        QTest::newRow("the menu's Paste") << Way::MenuPaste << paste;
        QTest::newRow("the menu's Delete") << Way::MenuDelete << edit;
        QTest::newRow("the menu's Select All") << Way::MenuSelectAll << edit;
        QTest::newRow("paste by the middle button") << Way::MiddleClick << paste;
        QTest::newRow("a drop") << Way::Drop << paste;
        QTest::newRow("a drag that selects") << Way::DragSelecting << edit;
        QTest::newRow("the input method's commit") << Way::InputMethod << edit;
        QTest::newRow("a screen reader's insert") << Way::ReaderInsert << edit;
        QTest::newRow("a screen reader's delete") << Way::ReaderDelete << edit;
        QTest::newRow("a screen reader's replace") << Way::ReaderReplace << edit;
        QTest::newRow("a screen reader's new value, as long") << Way::ReaderSetText << edit;
        QTest::newRow("the pointer moved over the box") << Way::Hover << QString();
        QTest::newRow("Shift alone") << Way::ShiftAlone << QString();
        QTest::newRow("a right click, which opens the menu") << Way::RightClick << QString();
    }
    void everyEditAsksForItsMemoryFirst()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer maps terabytes of shadow memory; no limit on the address space fits it");
#elif defined(_WIN32)
        QSKIP("Windows has no limit on a process's own address space that it can set, as RLIMIT_AS is on Linux");
#else
        QFETCH(Way, way);
        QFETCH(QString, told);
        if (way == Way::MiddleClick && !QGuiApplication::clipboard()->supportsSelection())
            QSKIP("this platform has no selection for the middle button to paste");
        // Blocks of more than a megabyte are mapped anew and given back whole, so that no edit
        // finds its memory among blocks freed before the limit; each edit of a name this long asks
        // for more than 36 MB.
        mallopt(M_MMAP_THRESHOLD, 1 << 20);
        const QString name(6'000'000, u'n');
        QLineEdit *box = program->nameBox();
        box->setText(name);
        QVERIFY(box->text() == name);
        prepare(way);
        const QString text = box->text();
        const int cursor = box->cursorPosition();
        const QString selected = box->selectedText();
        const int errors = program->untrappedErrors();
        bool shownInsideTheReadersCall = false;
        const ModalBoxWatcher watcher([this, &shownInsideTheReadersCall](QWidget *shown) {
            shownInsideTheReadersCall |= inScreenReadersCall_;
            ModalBoxWatcher::clickFirstButton(shown);
        });
        {
            const AddressSpaceLimit limit(rlim_t(16) << 20);
            make(way);
            if (told.isEmpty())
                QVERIFY2(Wait::eventLoopCaughtUp(20), "the event loop did not catch up");
            else
                QTRY_VERIFY2_WITH_TIMEOUT(!watcher.seen().empty(), "the user was not told", Wait::windowSystemMs);
            QTRY_VERIFY2_WITH_TIMEOUT(!QApplication::activeModalWidget(), "a box is still open", Wait::windowSystemMs);
        }
        closeTheMenu();
        // A screen reader waits for the answer to its edit, and would wait until the message was
        // closed, unable to read it to the user.
        QVERIFY2(!shownInsideTheReadersCall, "the message opened before the screen reader had its answer");
        QVERIFY2(box->text() == text, "the box's text changed");
        QCOMPARE(box->cursorPosition(), cursor);
        QVERIFY2(box->selectedText() == selected, "the box's selection changed");
        if (told.isEmpty()) {
            QCOMPARE(program->untrappedErrors(), errors);
            QCOMPARE(watcher.seen().size(), std::size_t(0));
        } else {
            QCOMPARE(program->untrappedErrors(), errors + 1);
            QCOMPARE(watcher.seen().size(), std::size_t(1));
            QCOMPARE(watcher.seen().front().text, told);
        }
        box->clear();
        expectTheProgramGoesOn();
#endif
    }

    // With the memory there, each way makes its edit as Qt's own box makes it (an undo selects
    // again what the undone typing replaced), the menu's entries and a screen reader's edits too,
    // which reach Qt through the box's one way for edits.
    void everyEditIsMadeWhenItsMemoryIsFree_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        const auto row = [](const char *tag, Way way, const char *text, const char *selected) {
            QTest::newRow(tag) << way << QString::fromUtf8(text) << QString::fromUtf8(selected);
        };
        row("typing a letter", Way::Typing, "Anax", "");
        row("Backspace", Way::Backspace, "An", "");
        row("cut by its key", Way::CutKey, "An", "");
        row("paste by its key", Way::PasteKey, "Anapegado", "");
        row("undo by its key", Way::UndoKey, "Ana", "Ana");
        row("redo by its key", Way::RedoKey, "x", "");
        row("select all by its key", Way::SelectAllKey, "Ana", "Ana");
        row("Shift+Left, which selects", Way::ShiftArrow, "Ana", "a");
        row("the menu's Undo", Way::MenuUndo, "Ana", "Ana");
        row("the menu's Redo", Way::MenuRedo, "x", "");
        row("the menu's Cut", Way::MenuCut, "An", "");
        row("the menu's Paste", Way::MenuPaste, "Anapegado", "");
        row("the menu's Delete", Way::MenuDelete, "An", "");
        row("the menu's Select All", Way::MenuSelectAll, "Ana", "Ana");
        row("a drop after the text", Way::Drop, "Anasoltado", "");
        row("the input method's commit", Way::InputMethod, "Anax", "");
        row("a screen reader's insert", Way::ReaderInsert, "xAna", "");
        row("a screen reader's delete", Way::ReaderDelete, "na", "");
        row("a screen reader's replace", Way::ReaderReplace, "xna", "");
        row("a screen reader's new value", Way::ReaderSetText, "Anax", "");
        row("the pointer moved over the box", Way::Hover, "Ana", "");
        row("Shift alone", Way::ShiftAlone, "Ana", "");
    }
    void everyEditIsMadeWhenItsMemoryIsFree()
    {
        QFETCH(Way, way);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        QLineEdit *box = program->nameBox();
        box->setText(QStringLiteral("Ana"));
        prepare(way);
        const ModalBoxWatcher watcher;
        make(way);
        closeTheMenu();
        QCOMPARE(box->text(), text);
        QCOMPARE(box->selectedText(), selected);
        QVERIFY2(Wait::eventLoopCaughtUp(5), "the event loop did not catch up");
        QCOMPARE(watcher.seen().size(), std::size_t(0));
        box->clear();
        expectTheProgramGoesOn();
    }

private:
    // What the box holds before the edit is tried: something to undo or redo, a selection to cut,
    // a text to paste, its menu open, a button held.
    void prepare(Way way)
    {
        QLineEdit *box = program->nameBox();
        QWidget *window = program->window();
        UserInput::click(box);
        UserInput::press(window, Qt::Key_End);
        QGuiApplication::clipboard()->setText(QStringLiteral("pegado"));
        switch (way) {
        // The name typed over, so that undoing brings it back: an undo as small as typing a
        // letter would need little memory.
        case Way::UndoKey:
        case Way::MenuUndo:
            pressStandard(window, QKeySequence::SelectAll);
            UserInput::type(window, u"x");
            break;
        case Way::RedoKey:
        case Way::MenuRedo:
            pressStandard(window, QKeySequence::SelectAll);
            UserInput::type(window, u"x");
            pressStandard(window, QKeySequence::Undo);
            break;
        case Way::CutKey:
        case Way::MenuCut:
        case Way::MenuDelete: UserInput::press(window, Qt::Key_Left, Qt::ShiftModifier); break;
        case Way::MiddleClick:
            QGuiApplication::clipboard()->setText(QStringLiteral("pegado"), QClipboard::Selection);
            QTest::mousePress(window->windowHandle(), Qt::MiddleButton, {}, inWindow(box, {8, box->height() / 2}));
            break;
        case Way::DragSelecting:
            QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, inWindow(box, {8, box->height() / 2}));
            break;
        case Way::ReaderSetText: newValue_ = box->text() + u'x'; break;
        case Way::Drop: {
            dropped_.setText(QStringLiteral("soltado"));
            const QPoint at = inWindow(box, box->rect().center()) * window->devicePixelRatio();
            QWindowSystemInterface::handleDrag(window->windowHandle(), &dropped_, at, Qt::CopyAction, Qt::LeftButton,
                                               {});
            break;
        }
        default: break;
        }
        if (const char *entry = menuEntryOf(way)) {
            QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, inWindow(box, box->rect().center()));
            QVERIFY2(menuEntry(entry), "the box's menu has no such entry");
            QVERIFY2(menuEntry(entry)->isEnabled(), "the menu's entry is not enabled");
        }
    }

    void make(Way way)
    {
        QLineEdit *box = program->nameBox();
        QWidget *window = program->window();
        QAccessibleEditableTextInterface *reader = QAccessible::queryAccessibleInterface(box)->editableTextInterface();
        switch (way) {
        case Way::Typing: UserInput::type(window, u"x"); break;
        case Way::Backspace: UserInput::press(window, Qt::Key_Backspace); break;
        case Way::CutKey: pressStandard(window, QKeySequence::Cut); break;
        case Way::PasteKey: pressStandard(window, QKeySequence::Paste); break;
        case Way::UndoKey: pressStandard(window, QKeySequence::Undo); break;
        case Way::RedoKey: pressStandard(window, QKeySequence::Redo); break;
        case Way::SelectAllKey: pressStandard(window, QKeySequence::SelectAll); break;
        case Way::ShiftArrow: UserInput::press(window, Qt::Key_Left, Qt::ShiftModifier); break;
        case Way::MenuUndo:
        case Way::MenuRedo:
        case Way::MenuCut:
        case Way::MenuPaste:
        case Way::MenuDelete:
        case Way::MenuSelectAll: {
            QAction *entry = menuEntry(menuEntryOf(way));
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(entry).center());
            break;
        }
        case Way::MiddleClick:
            QTest::mouseRelease(window->windowHandle(), Qt::MiddleButton, {}, inWindow(box, {8, box->height() / 2}));
            break;
        case Way::Drop: {
            const QPoint at = inWindow(box, box->rect().center()) * window->devicePixelRatio();
            QWindowSystemInterface::handleDrop(window->windowHandle(), &dropped_, at, Qt::CopyAction, Qt::LeftButton,
                                               {});
            break;
        }
        case Way::DragSelecting: {
            const QPoint to = inWindow(box, {box->width() / 2, box->height() / 2});
            QTest::mouseMove(window->windowHandle(), to);
            QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, to);
            break;
        }
        case Way::InputMethod: {
            QInputMethodEvent committed;
            committed.setCommitString(QStringLiteral("x"));
            QCoreApplication::sendEvent(QGuiApplication::focusObject(), &committed);
            break;
        }
        case Way::ReaderInsert:
        case Way::ReaderDelete:
        case Way::ReaderReplace:
        case Way::ReaderSetText: {
            inScreenReadersCall_ = true;
            if (way == Way::ReaderInsert)
                reader->insertText(0, QStringLiteral("x"));
            else if (way == Way::ReaderDelete)
                reader->deleteText(0, 1);
            else if (way == Way::ReaderReplace)
                reader->replaceText(0, 1, QStringLiteral("x"));
            else
                QAccessible::queryAccessibleInterface(box)->setText(QAccessible::Value, newValue_);
            inScreenReadersCall_ = false;
            break;
        }
        case Way::Hover:
            for (const int x : {4, box->width() / 2, box->width() - 4})
                QTest::mouseMove(window->windowHandle(), inWindow(box, {x, box->height() / 2}));
            break;
        case Way::ShiftAlone: UserInput::press(window, Qt::Key_Shift); break;
        case Way::RightClick:
            QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, inWindow(box, box->rect().center()));
            QVERIFY2(qobject_cast<QMenu *>(QApplication::activePopupWidget()), "the box's menu did not open");
            break;
        }
    }

    static void closeTheMenu()
    {
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
    }

    QMimeData dropped_;
    bool inScreenReadersCall_ = false;
    // Made before the limit: a value as long as the name, which needs as much memory again.
    QString newValue_;

    // The box shows text exactly when it holds some: never empty-looking while it holds a name.
    static void expectTheTextShown(QLineEdit *box)
    {
        const QImage shown = box->grab().toImage();
        const QRect text = box->contentsRect().adjusted(4, 4, -4, -4);
        const QRgb background = shown.pixel(text.bottomRight());
        int inkedColumns = 0;
        for (int x = text.left(); x <= text.right(); ++x) {
            for (int y = text.top(); y <= text.bottom(); ++y) {
                if (shown.pixel(x, y) != background) {
                    ++inkedColumns;
                    break;
                }
            }
        }
        // The cursor alone inks a column or two.
        QVERIFY2(
            (inkedColumns > 4) == !box->text().isEmpty(),
            qPrintable(QStringLiteral("%1 columns inked for %2 characters").arg(inkedColumns).arg(box->text().size())));
    }

    // At Home the box shows the start of its text, as Qt's own box shows it.
    static void expectTheStartShown(QLineEdit *box)
    {
        const SteadyCaret steady;
        // After a box, the focus comes back only once the window has its activation back.
        QTRY_VERIFY2_WITH_TIMEOUT(box->hasFocus(), "the name box did not get the focus back", Wait::windowSystemMs);
        const QImage shown = box->grab().toImage();
        QLineEdit plain(box->parentWidget());
        plain.setFont(box->font());
        plain.setGeometry(box->geometry());
        plain.setText(box->text().left(200));
        plain.show();
        plain.setFocus();
        QTRY_VERIFY2_WITH_TIMEOUT(plain.hasFocus(), "Qt's own box did not take the focus", Wait::windowSystemMs);
        UserInput::press(&plain, Qt::Key_Home);
        QCOMPARE(shown, plain.grab().toImage());
        box->setFocus();
        QTRY_VERIFY2_WITH_TIMEOUT(box->hasFocus(), "the name box did not take the focus", Wait::windowSystemMs);
    }

    void expectTheProgramGoesOn()
    {
        const QStringList before = program->items();
        program->addName(QStringLiteral("después"));
        QCOMPARE(program->items(), before + QStringList{"después"});
        QCOMPARE(program->referenceCounts(), baselineReferenceCounts());
    }

    std::unique_ptr<RunningProgram> program;
};

PROGRAM_TEST_MAIN(OutOfMemoryTest)
#include "tst_out_of_memory.moc"
