// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

namespace Runtime {

// Every operation a handler can call, named as the program names it.
enum class Operation {
    ControlReference,
    TextRead,
    TextWrite,
    SetFocus,
    AddItem,
    ListIndex,
    RemoveItem,
    CaptionWrite,
    MsgBox,
    Time,
    TimeText,
    EventHandling,
    // Edits of a text box by the user, refused when the memory for them cannot be had.
    Paste,
    Edit,
};

constexpr std::string_view operationName(Operation operation)
{
    switch (operation) {
    case Operation::ControlReference: return "referencia al control";
    case Operation::TextRead: return "Text (lectura)";
    case Operation::TextWrite: return "Text (escritura)";
    case Operation::SetFocus: return "SetFocus";
    case Operation::AddItem: return "AddItem";
    case Operation::ListIndex: return "ListIndex";
    case Operation::RemoveItem: return "RemoveItem";
    case Operation::CaptionWrite: return "Caption (escritura)";
    case Operation::MsgBox: return "MsgBox";
    case Operation::Time: return "Time";
    case Operation::TimeText: return "conversión de la hora a texto";
    case Operation::EventHandling: return "tratamiento de un evento";
    case Operation::Paste: return "pegar texto";
    case Operation::Edit: return "modificar el texto";
    }
    return "?";
}

} // namespace Runtime
