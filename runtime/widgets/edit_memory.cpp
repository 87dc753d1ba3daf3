// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/widgets/edit_memory.h"

#include <algorithm>
#include <cstdlib>

namespace Runtime {

namespace {

// Qt's laid-out line holds about 35 bytes for each character in every script, and takes up to
// 45 while it shapes a text that needs fallback fonts (a run of CJK): measured on Qt 6.4. With
// the text, the undo history and the clipboard's copy, a paste into the empty box grew the
// process by 58 MB for 1,000,000 characters and by 176 to 190 MB for 3,000,000, laid out whole;
// at 56 bytes the estimate is 68 and 202 MB.
constexpr qsizetype layoutBytesPerCharacter = 56;
// The text in UTF-16 grows to twice its length when it is reallocated; the copy that is laid out
// is made once more.
constexpr qsizetype textBytesPerCharacter = 2 * 2 + 2;
// A clipboard's text arrives as UTF-8 and becomes UTF-16.
constexpr qsizetype fetchedBytesPerCharacter = 3 + 2;
// Everything else an edit allocates: events, accessibility notices, the repaint.
constexpr qsizetype fixedBytes = qsizetype(1) << 20;

// The undo history is a vector that doubles when full: while it moves, both blocks are held.
qsizetype historyGrowth(qsizetype entriesAfter, const LineEditInternals::History &history)
{
    if (entriesAfter <= history.capacity)
        return 0;
    qsizetype capacity = std::max<qsizetype>(history.capacity, 1);
    while (capacity < entriesAfter)
        capacity *= 2;
    const qsizetype heldWhileMoving = capacity + (capacity / 2 > history.capacity ? capacity / 2 : 0);
    return (heldWhileMoving - history.capacity) * history.entryBytes;
}

} // namespace

qsizetype memoryForEdit(const TextEdit &edit, const LineEditInternals::History &history)
{
    // An edit may also add a separator and a selection entry to the history.
    const qsizetype entriesAfter = history.size + edit.changed + 2;
    const qsizetype grownBy = std::max<qsizetype>(0, edit.lengthAfter - edit.lengthBefore);
    return historyGrowth(entriesAfter, history) + textBytesPerCharacter * edit.lengthAfter
           + layoutBytesPerCharacter * grownBy + fetchedBytesPerCharacter * edit.fetched + fixedBytes;
}

bool memoryAvailable(qsizetype bytes)
{
    // Volatile, so that the compiler keeps an allocation whose block is never used.
    void *volatile block = std::malloc(std::size_t(bytes));
    const bool available = block != nullptr;
    std::free(block);
    return available;
}

} // namespace Runtime
