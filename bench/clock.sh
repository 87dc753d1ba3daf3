#!/usr/bin/env bash

# Copyright 2026 The Agregar y borrar Items authors
#
# SPDX-License-Identifier: MIT

# The clock against bare Qt, measured side by side in one run. Run it by hand on an idle machine,
# after tools/build:
#   bench/clock.sh [BUILD_DIR]         ROUNDS (default 5) and MEASURE_SECONDS (default 10) change it
#
# 1. Ticks handled per second, and CPU time (user + system, the whole process) per handled tick,
#    of the program left idle, against a bare Qt program whose only work is a 1 ms precise QTimer
#    setting a label to the current time. Both run in turn in one fresh Xvfb, a warm-up of 2 s,
#    then MEASURE_SECONDS measured; the program is unchanged: a preloaded library counts its
#    refreshes (one strftime or wcsftime call each). Goals: at least 990 ticks/s, CPU ratio at most 1.1.
# 2. The cost of one refresh as the timer runs it (the handler, frame included), in nanoseconds
#    and in instructions under callgrind, against a bare QLabel::setText of the same text.
# Figures are medians over the rounds; ratios are taken round by round.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/tools/program_scripts.sh"
. "$top/bench/median.sh"
build=$(cd "${1:-${BUILD_DIR:-$top/build}}" && pwd)
in_own_display "$build"
rounds=${ROUNDS:-5}
measure=${MEASURE_SECONDS:-10}

program=$(cat "$build/program-path")
bare=$build/bench/bare_clock
counter=$build/bench/librefresh_counter.so
cost=$build/bench/refresh_cost
for file in "$program" "$bare" "$counter" "$cost"; do
  [ -e "$file" ] || { echo "missing $file: run tools/build first" >&2; exit 1; }
done

# The value of field NAME in a report line "a=1 b=2".
field() { tr ' ' '\n' <<<"$2" | sed -n "s/^$1=//p"; }
ticks() { TICK_REPORT="2,$measure" "$@" 2>&1 | grep '^ticks=' ; }

echo "Idle running program, $rounds rounds of ${measure} s, on $(nproc) processors, under Xvfb:"
printf '%-6s %-10s %12s %16s\n' round program ticks/s 'CPU us/tick'
program_rates=() bare_rates=() program_cpu=() bare_cpu=() cpu_ratios=()
for round in $(seq "$rounds"); do
  a=$(ticks env LD_PRELOAD="$counter" "$program")
  b=$(ticks "$bare")
  program_rates+=("$(field ticks_per_second "$a")") bare_rates+=("$(field ticks_per_second "$b")")
  program_cpu+=("$(field cpu_microseconds_per_tick "$a")") bare_cpu+=("$(field cpu_microseconds_per_tick "$b")")
  cpu_ratios+=("$(awk -v a="${program_cpu[-1]}" -v b="${bare_cpu[-1]}" 'BEGIN { printf "%.3f", a / b }')")
  printf '%-6s %-10s %12s %16s\n' "$round" program "${program_rates[-1]}" "${program_cpu[-1]}"
  printf '%-6s %-10s %12s %16s\n' "$round" bare-Qt "${bare_rates[-1]}" "${bare_cpu[-1]}"
done
printf '%-17s %12s %16s\n' 'median program' "$(printf '%s\n' "${program_rates[@]}" | median)" \
  "$(printf '%s\n' "${program_cpu[@]}" | median)"
printf '%-17s %12s %16s\n' 'median bare-Qt' "$(printf '%s\n' "${bare_rates[@]}" | median)" \
  "$(printf '%s\n' "${bare_cpu[@]}" | median)"
echo "CPU per tick, program / bare-Qt: $(printf '%s\n' "${cpu_ratios[@]}" | median) (goal <= 1.1)"
echo

echo "One refresh against QLabel::setText of the same text:"
refresh_ns=() set_text_ns=()
for round in $(seq "$rounds"); do
  line=$(QT_QPA_PLATFORM=offscreen "$cost" time 2>&1 | grep '^refresh_ns=')
  refresh_ns+=("$(field refresh_ns "$line")") set_text_ns+=("$(field set_text_ns "$line")")
done
ns_refresh=$(printf '%s\n' "${refresh_ns[@]}" | median)
ns_set_text=$(printf '%s\n' "${set_text_ns[@]}" | median)

calls=20000
instructions() {
  QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file=/dev/null --collect-atstart=no \
    --toggle-collect="$1" "$cost" count "$calls" 2>&1 | sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
ir_refresh=$(( $(instructions '*refreshLoop*') / calls ))
ir_set_text=$(( $(instructions '*setTextLoop*') / calls ))

printf '%-18s %10s %14s\n' '' ns instructions
printf '%-18s %10s %14s\n' refresh "$ns_refresh" "$ir_refresh"
printf '%-18s %10s %14s\n' QLabel::setText "$ns_set_text" "$ir_set_text"
awk -v a="$ns_refresh" -v b="$ns_set_text" -v c="$ir_refresh" -v d="$ir_set_text" \
  'BEGIN { printf "%-18s %10.1f %14.1f\n", "ratio", a / b, c / d }'
