// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

namespace Runtime {

// Made once, with the application: the toolkit's style, with the frames of the controls drawn
// whole at fractional screen scales.
void drawFramesWhole();

} // namespace Runtime
