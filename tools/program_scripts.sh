# Copyright 2026 The Agregar y borrar Items authors
#
# SPDX-License-Identifier: MIT

# Sourced by the scripts that start the program and drive it: tools/start, the end-to-end and
# screen-reader tests, the benchmarks. What they all do, written once: find the program's window
# by its title, run the script again inside a display of its own, keep a work directory that goes
# at exit with every process the script started, say each step and fail loudly at the one that
# failed, install the program into a prefix, start it until its window shows, and see it end.

# shellcheck source=wait_until.sh
. "$(dirname "${BASH_SOURCE[0]}")/wait_until.sh"
scripts_top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The titles of the program's window and of its warning box, as xdotool search --name takes them.
program_title='^Agregar y borrar Items$'
warning_title='^observaci'

# in_own_display [--window-manager] "$@"
# Runs the calling script again with its arguments in an X display of its own, with a session bus
# (tests/run-in-xvfb), unless this is that run already. The first thing such a script does.
in_own_display() {
  local manager=()
  if [ "${1:-}" = --window-manager ]; then
    manager=(--window-manager)
    shift
  fi
  [ "${OWN_DISPLAY_OF:-}" = "$0" ] && return 0
  exec env OWN_DISPLAY_OF="$0" "$scripts_top/tests/run-in-xvfb" "${manager[@]}" "$0" "$@"
}

# start_work: a scratch directory in $work. At exit, however the script ends, the program ($pid)
# and every process in $started are ended (and waited for) and the directory is removed.
pid=""
started=()
start_work() {
  work=$(mktemp -d)
  trap end_work EXIT
}
end_work() {
  local process
  for process in $pid "${started[@]}"; do kill "$process" 2>/dev/null || true; done
  for process in $pid "${started[@]}"; do wait "$process" 2>/dev/null || true; done
  rm -rf "$work"
}

step() { echo "-- $*"; }

# fail MESSAGE...: says what failed, with a screenshot of the display and the program's standard
# error (when there are any), and ends the script.
fail() {
  local shot
  shot="${TMPDIR:-/tmp}/$(basename "$0")-failure.png"
  echo "FAIL: $*" >&2
  if [ -n "${DISPLAY:-}" ] && import -window root "$shot" 2>/dev/null; then
    echo "the screen at the failure: $shot" >&2
  fi
  if [ -s "${work:-}/program.log" ]; then sed 's/^/program: /' "$work/program.log" >&2; fi
  exit 1
}

# install_program BUILD_DIR: installs the build into a fresh prefix in $work; sets $program.
install_program() {
  cmake --install "$1" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
    fail "the install failed: $(cat "$work/install.log")"
  program="$work/prefix/bin/agregar-y-borrar-items"
  [ -x "$program" ] || fail "the install put no program at $program"
}

# start_program [--activate] [COMMAND...]: starts the program (or COMMAND), its standard error
# into $work/program.log, and waits for its window: $pid and $window. With --activate it waits
# for the window manager to activate the window too.
start_program() {
  local activate=""
  if [ "${1:-}" = --activate ]; then
    activate=1
    shift
  fi
  [ $# -gt 0 ] || set -- "$program"
  "$@" 2>>"$work/program.log" &
  pid=$!
  wait_for_window "$pid"
  if [ -n "$activate" ]; then
    timeout 30 xdotool windowactivate --sync "$window" >/dev/null || fail "the window manager did not activate the window"
  fi
}

# wait_for_window PID: until the process shows the program's window (30 s at most); sets $window.
wait_for_window() {
  window=$(timeout 30 xdotool search --sync --all --onlyvisible --pid "$1" --name "$program_title" | head -n 1) || true
  [ -n "$window" ] && return 0
  if kill -0 "$1" 2>/dev/null; then fail "no window appeared in 30 s"; fi
  fail "the program ended before its window appeared"
}

# expect_exit WHAT: waits for the program to end after WHAT (30 s at most), with status 0.
expect_exit() {
  local status=0
  program_ended() { ! kill -0 "$pid" 2>/dev/null; }
  wait_until 30 program_ended || fail "the program is still running after $1"
  wait "$pid" || status=$?
  pid=""
  [ "$status" = 0 ] || fail "the program ended with status $status after $1"
}
