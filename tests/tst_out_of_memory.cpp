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
#include "test_main.h"
#include "user_input.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <sys/resource.h>

#include <fstream>
#include <new>
#include <string>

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
    explicit AddressSpaceLimit(rlim_t headroom)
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
        QTRY_COMPARE(watcher.seen().size(), std::size_t(1));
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
        QTRY_COMPARE(watcher.seen().size(), std::size_t(1));
        QCOMPARE(watcher.seen().front().text, outOfMemoryText("txtnombre", Operation::EventHandling));
        program->nameBox()->removeEventFilter(&failing);
        QCOMPARE(program->nameBox()->text(), QStringLiteral("tres"));
        QCOMPARE(program->items(), QStringList({"uno", "dos"}));
        expectTheProgramGoesOn();
    }

    // A real shortage: the process may map little more than it has, and a paste of five million
    // characters needs more.
    void aPasteBeyondTheAddressSpaceIsReported()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer maps terabytes of shadow memory; no limit on the address space fits it");
#endif
        const QString huge(5'000'000, u'n');
        QGuiApplication::clipboard()->setText(huge);
        program->enterName(QStringLiteral("tres"));
        QWidget *box = nullptr;
        QString text;
        std::optional<AddressSpaceLimit> limit;
        const ModalBoxWatcher watcher([&](QWidget *shown) {
            limit->lift();
            box = shown;
            ModalBoxWatcher::clickFirstButton(shown);
        });
        limit.emplace(rlim_t(8) << 20);
        UserInput::press(program->window(), Qt::Key_V, Qt::ControlModifier);
        QTRY_VERIFY(box);
        limit.reset();
        QCOMPARE(watcher.seen().size(), std::size_t(1));
        QVERIFY2(watcher.seen().front().text.startsWith(Runtime::plainSentence(Runtime::OutOfMemory)),
                 qPrintable(watcher.seen().front().text));
        QCOMPARE(program->items(), QStringList({"uno", "dos"}));
        QCOMPARE(program->referenceCounts(), baselineReferenceCounts());
        expectTheProgramGoesOn();
    }

private:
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
