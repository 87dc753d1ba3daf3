// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/widgets/last_good_state.h"

#include <QObject>

namespace Runtime {

bool restoreAfterMemoryRanOut(QObject *receiver) noexcept
{
    for (QObject *object = receiver; object; object = object->parent()) {
        if (auto *widget = dynamic_cast<KeepsLastGoodState *>(object))
            return widget->restoreLastGoodState();
    }
    return true;
}

} // namespace Runtime
