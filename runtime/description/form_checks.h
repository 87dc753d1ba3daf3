// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/description/form_description.h"

#include <algorithm>
#include <cstddef>

// What holds for any stored form, checked while the program compiles: static_assert each of these
// on a form's table.
namespace Runtime::FormChecks {

constexpr bool namesAreUnique(std::span<const ControlDescription> controls)
{
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (controls[i].name == controls[j].name)
                return false;
    return true;
}

constexpr bool tabIndexesAreDistinct(std::span<const ControlDescription> controls)
{
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (controls[i].tabIndex != NoTabIndex && controls[i].tabIndex == controls[j].tabIndex)
                return false;
    return true;
}

// Every length is a whole number of pixels at 96 dpi, so that nothing is rounded.
constexpr bool lengthsArePixelExact(std::span<const ControlDescription> controls)
{
    return std::ranges::all_of(controls, [](const ControlDescription &c) {
        return c.left % 15 == 0 && c.top % 15 == 0 && c.width % 15 == 0 && c.height % 15 == 0;
    });
}

// A label names a control of the form that has a place on it, and its caption holds no '&', which
// would make an access key of the next letter.
constexpr bool labelsNameVisibleControls(std::span<const ControlDescription> controls)
{
    return std::ranges::all_of(controls, [&](const ControlDescription &label) {
        if (label.labels.empty())
            return true;
        return label.kind == ControlKind::Label && label.text.find(u'&') == std::u16string_view::npos
               && std::ranges::any_of(controls, [&](const ControlDescription &c) {
                      return c.name == label.labels && c.kind != ControlKind::Timer && c.name != label.name;
                  });
    });
}

} // namespace Runtime::FormChecks
