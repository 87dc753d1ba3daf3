# Copyright 2026 The Agregar y borrar Items authors
#
# SPDX-License-Identifier: MIT

"""What bench/startup and bench/desktops share: an Xvfb of their own, and one start of a program
with bench's first-frame probe preloaded, read back as the probe reports it."""
import os
import subprocess
import sys
import time


def start_xvfb():
    """An Xvfb on a free display number: the process and its DISPLAY."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as display:
        number = display.readline().strip()
    if not number:
        xvfb.kill()
        sys.exit("Xvfb did not start")
    return xvfb, ":" + number


def probed_start(executable, environment):
    """Starts the executable (the probe in its environment ends it after the first frame) and
    returns the monotonic time of the exec, in ns, and the probe's report as a dict of strings."""
    started = time.monotonic_ns()
    process = subprocess.Popen([executable], env=environment, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                               text=True)
    try:
        output, _ = process.communicate(timeout=20)
    except subprocess.TimeoutExpired:
        process.kill()
        process.communicate()
        sys.exit(f"{executable}: no first frame within 20 s")
    return started, dict(line.split() for line in output.splitlines() if line.strip())
