// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// The name-list commands under arbitrary input. The bytes become a run of user actions on the
// real window, built from the program's own description on the offscreen platform: pasting or
// typing a name into the box, clicking "Agregar", selecting or deselecting a row, clicking
// "Eliminar". After every action the list, its selection, the box and the focus must be what the
// model of the two commands says (tests/name_list_actions.h, shared with tst_list_model); a
// difference aborts with the action that showed it.
#include "runtime/app/application.h"
#include "startup/this_program_description.h"
#include "tests/name_list_actions.h"
#include "tests/program_fixture.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using NameListActions::Action;

class Input {
public:
    Input(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}
    bool atEnd() const { return position_ >= size_; }
    std::uint8_t byte() { return atEnd() ? 0 : data_[position_++]; }
    // Any 16-bit unit at all: NUL, controls and lone surrogates included.
    char16_t unit() { return char16_t(byte() | byte() << 8); }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

// One byte picks the action; the bytes after it give its name or its row.
Action nextAction(Input &input)
{
    switch (input.byte() % 6) {
    case 0: { // paste a name of any 16-bit units over the whole box
        QString name;
        for (int length = input.byte() % 24; length > 0; --length)
            name += QChar(input.unit());
        return {Action::ReplaceByPasting, name};
    }
    case 1: { // type printable characters at the end of the box
        QString typed;
        for (int length = input.byte() % 8; length > 0; --length)
            typed += QChar(u' ' + input.byte() % 95);
        return {Action::TypeAtEnd, typed};
    }
    case 2: return {Action::ClickAgregar};
    case 3: return {Action::ClickRow, {}, input.byte()};
    case 4: return {Action::DeselectRow};
    default: return {Action::ClickEliminar, {}, 0, NameListActions::Closing::Escape};
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The application is made once, as the program makes it, on the offscreen platform. It is
    // never destroyed: at exit Qt's own statics go first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static const auto *application = new Runtime::Application(Startup::thisProgramDescription);
    Q_UNUSED(application);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Input input(data, size);
    RunningProgram program;
    NameListActions::Runner runner(program);
    for (int number = 0; !input.atEnd(); ++number) {
        Action action = nextAction(input);
        // A row byte picks among the rows there are.
        if (action.kind == Action::ClickRow && !runner.model().items.isEmpty())
            action.row %= int(runner.model().items.size());
        if (!runner.canTake(action))
            continue;
        runner.take(action);
        const QString difference = runner.difference();
        if (!difference.isEmpty()) {
            std::fprintf(stderr, "fuzz_name_list: after action %d, %s: %s\n", number, qPrintable(action.description()),
                         qPrintable(difference));
            std::abort();
        }
    }
    return 0;
}
