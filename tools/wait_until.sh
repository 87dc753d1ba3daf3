# Copyright 2026 The Agregar y borrar Items authors
#
# SPDX-License-Identifier: MIT

# Sourced by the scripts that wait for a window, a process or a picture on the screen.

# wait_until SECONDS COMMAND [ARGUMENT...]
# Runs the command every tenth of a second until it succeeds, and fails once it has failed for
# SECONDS (a whole number). The command may be a function that notes what it saw for the message
# its caller gives on failure.
wait_until() {
  local tries=$(($1 * 10))
  shift
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}
