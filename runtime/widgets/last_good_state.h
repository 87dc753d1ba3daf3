// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

class QObject;

namespace Runtime {

// A widget that Qt can leave half changed when memory runs out inside its handling of an event,
// and that can put itself back as it was after its last whole event.
class KeepsLastGoodState {
public:
    // False if putting it back failed too.
    virtual bool restoreLastGoodState() noexcept = 0;

protected:
    ~KeepsLastGoodState() = default;
};

// After memory ran out while Qt handled an event for `receiver`: puts back the nearest widget
// that keeps a last good state, the receiver or one of its parents (Qt sends some of a widget's
// events to its children, such as its menu). False only if that widget could not be put back.
bool restoreAfterMemoryRanOut(QObject *receiver) noexcept;

} // namespace Runtime
