// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

namespace Runtime {

// Puts the run time between the widgets and the screen reader, once per application. Screen
// readers take every event for something the user should hear about now, so the events that
// describe no change the user can perceive where the keyboard is do not reach them:
// - a focus event of a widget that does not take the keys (a list reports a new
//   current item after a removal while the focus stays on "Eliminar");
// - the caret and text events of a text box that does not have the focus (the name box emptied
//   by "Agregar" before it takes the focus again). A screen reader that sees the box's caret move
//   takes the box for focused at once and then ignores the focus event that follows.
// And a list that takes the focus tells it as the focus of its current item, so that the name and
// its place in the list are read, not only the number of names.
//
// Called again after another handler was installed with QAccessible::installUpdateHandler (a
// test's recorder), the run time hands what passes on to that handler instead of to the platform.
void installAccessibilityEvents();

} // namespace Runtime
