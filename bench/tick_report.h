// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

// Counts the ticks a program handles. With TICK_REPORT set to "WARMUP,SECONDS" when the program
// starts, a thread of its own waits WARMUP seconds, measures for SECONDS, prints one line on
// standard error and ends the process:
//   ticks=N seconds=S ticks_per_second=R cpu_seconds=C cpu_microseconds_per_tick=U
// The CPU time is the whole process's (all threads, user and system), read with getrusage.
// Unset, it starts nothing and a tick costs one relaxed increment.
void countTick();
