// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/core/runtime_error.h"
#include "runtime/core/status.h"

#include <QString>

namespace Runtime {

// One plain Spanish sentence that tells the user what went wrong.
QString plainSentence(Status status);

// What the error box says: the plain sentence, then the technical line.
QString errorBoxText(const RuntimeError &error);

} // namespace Runtime
