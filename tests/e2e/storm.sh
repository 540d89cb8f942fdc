#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# A storm of unpaced input on fifteen placed controls in edit mode, as a
# stuck mouse or automation delivers it: presses on their bodies and grip
# borders, mostly with the left button, each followed by a few moves, now
# and then a second button, an Escape or a double click. The window is then
# asked to close, once a second after the storm and once right behind it:
# the program must end with status 0 within a few seconds both times,
# whatever input is still waiting.
#
#   tests/e2e/storm.sh PATH/TO/formsketch
#
# FORMSKETCH_E2E_STORM_PRESSES sets the number of presses (2,000 here).
set -euo pipefail

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "${BASH_SOURCE[0]}" "$@"

presses=${FORMSKETCH_E2E_STORM_PRESSES:-2000}
# However many presses still wait, the close ends the program this soon.
exit_allowance_s=5

# The palette item of each kind, cycled through the grid.
palette_x=(206 310 416 510)

# Places fifteen 110x80 controls, five across and three down.
place_grid() {
    local row column kind=0 x y
    for row in 0 1 2; do
        for column in 0 1 2 3 4; do
            x=$((10 + column * 130)) y=$((70 + row * 105))
            click_at "${palette_x[kind]}" 24
            kind=$(((kind + 1) % 4))
            press_along "$x" "$y" $((x + 55)) $((y + 40)) $((x + 110)) $((y + 80))
            xdotool mouseup 1
        done
    done
    settle "$shots/grid.png"
    change_mask "$shots/empty.png" "$shots/grid.png" "$shots/mask-grid.pgm"
    for row in 0 1 2; do
        for column in 0 1 2 3 4; do
            x=$((10 + column * 130)) y=$((70 + row * 105))
            echo "cell-$row-$column 20% $x $y $((x + 109)) $((y + 79))"
        done
    done | check_mask "$shots/mask-grid.pgm" grid || {
        fail "the fifteen controls were not all placed"
        exit 1
    }
}

# Sends the storm through XTest without a pause, then waits until the X
# server has taken all of it.
storm() {
    python3 - "$presses" "$win_x" "$win_y" <<'PYTHON'
import ctypes
import random
import sys

xlib = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XStringToKeysym.restype = ctypes.c_ulong
xlib.XStringToKeysym.argtypes = [ctypes.c_char_p]
xlib.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

display = xlib.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
presses, origin_x, origin_y = (int(arg) for arg in sys.argv[1:4])
escape = xlib.XKeysymToKeycode(display, xlib.XStringToKeysym(b"Escape"))
rng = random.Random(25)


def move(x, y):
    xtst.XTestFakeMotionEvent(display, -1, origin_x + x, origin_y + y, 0)


def button(number, down):
    xtst.XTestFakeButtonEvent(display, number, down, 0)


for _ in range(presses):
    x0, y0 = 10 + rng.randrange(5) * 130, 70 + rng.randrange(3) * 105
    # Half on the body, half on the 4-pixel grip border.
    if rng.random() < 0.5:
        x, y = x0 + rng.randrange(4, 106), y0 + rng.randrange(4, 76)
    elif rng.random() < 0.5:
        x, y = x0 + rng.choice([0, 106]) + rng.randrange(4), y0 + rng.randrange(80)
    else:
        x, y = x0 + rng.randrange(110), y0 + rng.choice([0, 76]) + rng.randrange(4)
    first = rng.choices([1, 2, 3], weights=[8, 1, 1])[0]
    move(x, y)
    button(first, 1)
    for _ in range(rng.randrange(5)):
        x, y = x + rng.randrange(-8, 9), y + rng.randrange(-8, 9)
        move(x, y)
    extra = rng.random()
    if extra < 0.05:
        second = 3 if first == 1 else 1
        button(second, 1)
        button(second, 0)
    elif extra < 0.08:
        xtst.XTestFakeKeyEvent(display, escape, 1, 0)
        xtst.XTestFakeKeyEvent(display, escape, 0, 0)
    button(first, 0)
    if extra > 0.95:
        button(first, 1)
        button(first, 0)
xlib.XSync(display, 0)
xlib.XCloseDisplay(display)
PYTHON
}

# Starts the program, places the grid, storms it, waits PAUSE seconds and
# asks the window to close.
storm_then_close() { # pause
    e2e_start_app
    settle "$shots/empty.png"
    place_grid
    local started=$SECONDS
    storm
    echo "e2e: $presses presses sent in $((SECONDS - started)) s"
    sleep "$1"
    expect_running "a storm of $presses presses"
    close_window "$wid" || fail "could not send WM_DELETE_WINDOW to window $wid"
    local asked=$SECONDS status
    while kill -0 "$app_pid" 2>/dev/null && ((SECONDS - asked < exit_allowance_s)); do
        sleep 0.1
    done
    if kill -0 "$app_pid" 2>/dev/null; then
        fail "$1 s after a storm of $presses presses, the program was still running $exit_allowance_s s after its window was asked to close"
        kill "$app_pid"
        wait "$app_pid" || true
        app_pid=
        return
    fi
    wait "$app_pid" && status=0 || status=$?
    app_pid=
    echo "e2e: closed $1 s after the storm: status $status within $((SECONDS - asked)) s"
    ((status == 0)) || fail "closed $1 s after a storm of $presses presses, the program exited with status $status, want 0"
}

storm_then_close 1
storm_then_close 0
e2e_end
