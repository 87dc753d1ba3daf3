// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/widgets/line_edit_internals.h"

#include <QtGlobal>

namespace Runtime {

// What an edit of a line edit is about to do, in characters.
struct TextEdit {
    qsizetype lengthBefore = 0;
    qsizetype lengthAfter = 0;
    // Characters inserted plus characters removed: each is one entry of the undo history.
    qsizetype changed = 0;
    // Characters fetched from the clipboard or a drop before they are inserted.
    qsizetype fetched = 0;
};

// The memory, in bytes, that Qt may take beyond what the line edit already holds while it makes
// the edit: the undo history's growth, the new text, the copy of it that is laid out, and the
// glyphs, advances and character attributes of the laid-out line for each new character. Qt
// does this work with no way back if an allocation fails on the way (its text layout is left
// half made, or silently without glyphs), so the edit is made only if this much can be had.
qsizetype memoryForEdit(const TextEdit &edit, const LineEditInternals::History &history);

// Whether a block of this many bytes can be had now; it is given back at once.
bool memoryAvailable(qsizetype bytes);

} // namespace Runtime
