// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <span>
#include <string_view>

namespace Runtime {

// Every length of a stored form is in twips: 1440 make an inch, so 15 make a pixel at 96 dpi.
using Twips = int;

constexpr int twipsToPixels(Twips twips)
{
    return twips * 96 / 1440;
}

enum class ControlKind { Label, TextBox, CommandButton, ListBox, Timer };

// An empty face means the window's default font.
struct FontDescription {
    std::u16string_view face;
    double points = 0;
    bool bold = false;
};

inline constexpr int NoTabIndex = -1;

struct ControlDescription {
    ControlKind kind;
    std::string_view name;
    std::u16string_view text; // caption or initial text
    Twips left, top, width, height;
    int tabIndex;
    FontDescription font = {};
    int intervalMilliseconds = 0;            // timers only
    std::string_view labels = {};            // labels only: the control this label names for screen readers
    std::u16string_view accessibleName = {}; // what screen readers call a control no label names
};

struct FormDescription {
    std::string_view name;
    std::u16string_view caption;
    Twips clientWidth, clientHeight;
    std::span<const ControlDescription> controls;
    const char *const *iconXpm;
    // The label whose text the window's default font must fit, if any: a label that shows the time
    // of day, so the font is chosen at start so that the widest time of day in the user's time
    // format fits its width.
    std::string_view defaultFontFitsTimeIn = {};
};

} // namespace Runtime
