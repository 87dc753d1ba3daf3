// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/description/form_checks.h"
#include "runtime/description/form_description.h"

#include <algorithm>
#include <array>

namespace MainWindow {

using Runtime::ControlKind;
using Runtime::NoTabIndex;

// The names by which the program reaches its window and controls.
inline constexpr std::string_view Form1 = "Form1";
inline constexpr std::string_view txtnombre = "txtnombre";
inline constexpr std::string_view cmdagregar = "cmdagregar";
inline constexpr std::string_view cmdeliminar = "cmdeliminar";
inline constexpr std::string_view cmdfin = "cmdfin";
inline constexpr std::string_view List1 = "List1";
inline constexpr std::string_view lblhora = "lblhora";
inline constexpr std::string_view Timer1 = "Timer1";

inline constexpr Runtime::FontDescription smallFonts12Bold{u"Small Fonts", 12, true};
inline constexpr Runtime::FontDescription msSansSerif825Bold{u"MS Sans Serif", 8.25, true};
inline constexpr Runtime::FontDescription msSansSerif12Bold{u"MS Sans Serif", 12, true};

// The controls of Form1 in tab order, in twips. The banner is wider than the window on purpose:
// the window cuts it off at its right edge. "NOMBRE :" and "Hora :" name the name box and the
// clock for screen readers. One row per control, so that it reads as the table it is.
// clang-format off
inline constexpr std::array form1Controls{
    Runtime::ControlDescription{ControlKind::Label, "Label1", u"    UNIVERSIDAD  TALVERIA", 120, 240, 6015, 255, 0, smallFonts12Bold},
    Runtime::ControlDescription{ControlKind::Label, "Label2", u"NOMBRE :", 360, 960, 975, 255, 1, msSansSerif825Bold, 0, txtnombre},
    Runtime::ControlDescription{ControlKind::TextBox, txtnombre, u" ", 1440, 960, 2295, 375, 2, msSansSerif12Bold},
    Runtime::ControlDescription{ControlKind::CommandButton, cmdagregar, u"Agregar", 4440, 960, 735, 375, 3},
    Runtime::ControlDescription{ControlKind::CommandButton, cmdeliminar, u"Eliminar", 4440, 1560, 735, 375, 4},
    Runtime::ControlDescription{ControlKind::CommandButton, cmdfin, u"Salir", 4440, 2160, 735, 375, 5},
    Runtime::ControlDescription{ControlKind::ListBox, List1, u"", 360, 1560, 3375, 2205, 6, {}, 0, {}, u"Nombres agregados"},
    Runtime::ControlDescription{ControlKind::Label, "Label3", u"Hora :", 120, 4200, 495, 255, 7, {}, 0, lblhora},
    Runtime::ControlDescription{ControlKind::Label, lblhora, u" ", 840, 4200, 855, 255, 8},
    Runtime::ControlDescription{ControlKind::Timer, Timer1, u"", 4800, 4080, 0, 0, NoTabIndex, {}, 1},
};
// clang-format on

extern const char *const form1IconXpm[];

inline constexpr Runtime::FormDescription form1Description{.name = Form1,
                                                           .caption = u"Agregar y borrar Items",
                                                           .clientWidth = 5550,
                                                           .clientHeight = 4575,
                                                           .controls = form1Controls,
                                                           .iconXpm = form1IconXpm,
                                                           .defaultFontFitsTimeIn = lblhora};

static_assert(Runtime::FormChecks::namesAreUnique(form1Controls));
static_assert(Runtime::FormChecks::tabIndexesAreDistinct(form1Controls));
static_assert(Runtime::FormChecks::lengthsArePixelExact(form1Controls));
static_assert(Runtime::FormChecks::labelsNameVisibleControls(form1Controls));
// One timer drives the clock.
static_assert(std::ranges::count(form1Controls, ControlKind::Timer, &Runtime::ControlDescription::kind) == 1);

} // namespace MainWindow
