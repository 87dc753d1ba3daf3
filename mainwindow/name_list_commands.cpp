// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "mainwindow/name_list_commands.h"

#include "mainwindow/form1_description.h"
#include "runtime/forms/form.h"
#include "runtime/forms/listbox.h"
#include "runtime/forms/textbox.h"
#include "runtime/program/msgbox.h"

#include <cstdint>

namespace MainWindow {

using Runtime::check;
using Runtime::ListBox;
using Runtime::Ref;
using Runtime::TextBox;

// Every temporary starts empty and is released as soon as its step is done; a run-time error
// releases whatever still holds something on its way out.

void addName(Runtime::Form &window)
{
    Ref<ListBox> list;
    Ref<TextBox> box;
    QString name;

    // The list is reached before the text is read and held until the append is done, so the name
    // goes to the list the handler already held when it read it.
    list = window.control<ListBox>(List1);
    box = window.control<TextBox>(txtnombre);
    check(box->getText(name));
    box.reset();
    check(list->AddItem(name));
    list.reset();
    name = QString();

    // The box is reached afresh for each step and given back after it, as every control of the
    // program is: no reference outlives the step that needed it.
    box = window.control<TextBox>(txtnombre);
    check(box->setText(QString()));
    box.reset();

    box = window.control<TextBox>(txtnombre);
    check(box->SetFocus());
}

void removeSelectedName(Runtime::Form &window)
{
    Ref<ListBox> list;
    Ref<ListBox> target;
    Ref<TextBox> box;
    std::int16_t index = -1;

    list = window.control<ListBox>(List1);
    check(list->ListIndex(index));
    list.reset();

    if (index == -1) {
        Runtime::MsgBox(window, QStringLiteral("debe seleccionar un nombre de la lista"), Runtime::vbOKOnly,
                        QStringLiteral("observación"), Runtime::Argument::omitted(), Runtime::Argument::omitted());
        box = window.control<TextBox>(txtnombre);
        check(box->SetFocus());
        return;
    }

    // The removal reads the selection again rather than trusting the read above: it takes out what
    // the list says is selected right before the removal. The reference the removal uses is taken
    // first and held across that read, so the list it removes from is the one it held while reading.
    target = window.control<ListBox>(List1);
    list = window.control<ListBox>(List1);
    check(list->ListIndex(index));
    list.reset();
    check(target->RemoveItem(index));
}

} // namespace MainWindow
