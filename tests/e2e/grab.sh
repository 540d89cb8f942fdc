#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# Another X client takes the input while a placed push button is being
# moved, as a screen locker does: it grabs the keyboard at once, and the
# pointer as soon as the server lets it (while our button is down, the
# pointer stays grabbed by us). The window loses the input, so the move ends
# as Escape ends it: the button stands where it was at the press, further
# motion does not take it along, and once the other client lets go a new
# drag moves it as usual.
#
#   tests/e2e/grab.sh PATH/TO/formsketch
set -euo pipefail

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "${BASH_SOURCE[0]}" "$@"
e2e_start_app


# Grabs the keyboard, then tries the pointer every 20 ms; writes what it
# holds to $1 as it goes, and lets go once $2 exists.
grab_input() { # status-file release-file
    python3 - "$1" "$2" <<'PYTHON'
import ctypes
import os
import sys
import time
from ctypes import c_char_p, c_int, c_uint, c_ulong, c_void_p

xlib = ctypes.CDLL("libX11.so.6")
xlib.XOpenDisplay.restype = c_void_p
xlib.XOpenDisplay.argtypes = [c_char_p]
xlib.XDefaultRootWindow.restype = c_ulong
xlib.XDefaultRootWindow.argtypes = [c_void_p]
xlib.XGrabKeyboard.argtypes = [c_void_p, c_ulong, c_int, c_int, c_int, c_ulong]
xlib.XGrabPointer.argtypes = [c_void_p, c_ulong, c_int, c_uint, c_int, c_int, c_ulong, c_ulong, c_ulong]
xlib.XUngrabKeyboard.argtypes = [c_void_p, c_ulong]
xlib.XUngrabPointer.argtypes = [c_void_p, c_ulong]
xlib.XSync.argtypes = [c_void_p, c_int]
xlib.XCloseDisplay.argtypes = [c_void_p]

status_file, release_file = sys.argv[1:3]
GRAB_SUCCESS, GRAB_MODE_ASYNC, CURRENT_TIME = 0, 1, 0
POINTER_EVENTS = 0x4 | 0x8 | 0x40  # button press, release, motion


def report(what):
    with open(status_file, "a") as out:
        out.write(what + "\n")


display = xlib.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
root = xlib.XDefaultRootWindow(display)
if xlib.XGrabKeyboard(display, root, 0, GRAB_MODE_ASYNC, GRAB_MODE_ASYNC, CURRENT_TIME) != GRAB_SUCCESS:
    sys.exit("could not grab the keyboard")
xlib.XSync(display, 0)
report("keyboard")
pointer = False
deadline = time.monotonic() + 30
while not os.path.exists(release_file) and time.monotonic() < deadline:
    if not pointer:
        pointer = xlib.XGrabPointer(display, root, 0, POINTER_EVENTS, GRAB_MODE_ASYNC, GRAB_MODE_ASYNC,
                                    0, 0, CURRENT_TIME) == GRAB_SUCCESS
        if pointer:
            xlib.XSync(display, 0)
            report("pointer")
    time.sleep(0.02)
xlib.XUngrabPointer(display, CURRENT_TIME)
xlib.XUngrabKeyboard(display, CURRENT_TIME)
xlib.XSync(display, 0)
xlib.XCloseDisplay(display)
report("released")
PYTHON
}

# Waits up to 5 s for the grabber to report $1.
await_grab() { # what
    for _ in $(seq 100); do
        grep -qx "$1" "$shots/grab.status" 2>/dev/null && return 0
        sleep 0.05
    done
    fail "the other client did not report \"$1\" within 5 s"
    return 1
}

# --- a 100x50 push button at (100, 150), then a move that loses the input ------

place_push_button 100 150 199 199

press_along 150 175 160 180 170 185
settle "$shots/moving.png"
check_button_at "$shots/empty.png" "$shots/moving.png" moving 120 160 219 209 ||
    fail "before the grab the button does not follow the pointer"

grab_input "$shots/grab.status" "$shots/grab.release" 2>"$shots/grab.log" &
grabber_pid=$!
e2e_stop_at_exit "$grabber_pid"
await_grab keyboard || exit 1
settle "$shots/taken.png"
check_button_at "$shots/empty.png" "$shots/taken.png" taken 100 150 199 199 ||
    fail "once another client took the keyboard the button is not back where it was at the press"

# The gesture is over: motion with the button still down, and its release,
# leave the button alone.
move_along 180 195 190 205
xdotool mouseup 1
await_grab pointer || true
settle "$shots/released.png"
check_button_at "$shots/empty.png" "$shots/released.png" released 100 150 199 199 ||
    fail "after the grab, motion and the release still moved the button"

touch "$shots/grab.release"
await_grab released || true
wait "$grabber_pid" || fail "the other client failed: $(cat "$shots/grab.log")"

# --- input flows as before --------------------------------------------------------

press_along 150 175 160 185 170 195
xdotool mouseup 1
settle "$shots/moved.png"
check_button_at "$shots/empty.png" "$shots/moved.png" moved 120 170 219 219 ||
    fail "after the other client let go, a drag on the button does not move it"

close_and_expect_exit
e2e_end
