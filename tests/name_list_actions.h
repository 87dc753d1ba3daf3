// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "user_input.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class RunningProgram;

namespace NameListActions {

// The controls that take the focus, in tab order.
inline constexpr std::array<const char *, 5> tabOrder{"txtnombre", "cmdagregar", "cmdeliminar", "cmdfin", "List1"};
enum Focus { Box, Agregar, Eliminar, Salir, List };

// How the user closes a box that a click opened.
using UserInput::Closing;

// One thing a person does with the window, through it as the windowing system delivers input.
struct Action {
    enum Kind {
        TypeAtEnd,        // click into the box and type `text` at its end
        ReplaceByTyping,  // click into the box, select all, delete, type `text`
        ReplaceByPasting, // click into the box, select all, paste `text`
        ClickAgregar,
        ClickRow,      // click row `row`
        DeselectRow,   // Ctrl+click the selected row
        ClickEliminar, // a warning that opens is closed by `closing`
        Tab,
        Backtab,
    };
    Kind kind;
    QString text = {};
    int row = 0;
    Closing closing = Closing::Button;

    QString description() const;
};

// What the window must show, kept by hand from the two commands' rules.
struct Model {
    QStringList items;
    int selected = -1;
    QString box = QStringLiteral(" ");
    int focus = Box;
};

// Takes actions on the running program and on the model alike, and says where they part. Any box
// a click opens is closed as the action says and remembered; only the warning of "Eliminar" with
// no name selected may open one.
class Runner {
public:
    explicit Runner(RunningProgram &program);
    ~Runner();

    const Model &model() const { return model_; }
    // Whether the action can be taken now: a row to click, a selected row to deselect.
    bool canTake(const Action &action) const;
    void take(const Action &action);
    // What the window shows that the model does not, or nothing.
    QString difference() const;

private:
    struct Boxes;
    RunningProgram &program_;
    Model model_;
    std::unique_ptr<Boxes> boxes_;
    int boxesExpected_ = 0;
};

} // namespace NameListActions
