#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# Bursts of 4,000 clicks on a placed push button in edit mode, as
# automation, a stuck mouse or a loaded machine delivers them: first 100 to
# 250 µs apart, then as fast as the X server takes them, then while the
# program is stopped, as a machine that gives it no time until the burst
# is in. Each press starts a move of its own, and the program must
# handle them one after another, in order: a drag queued behind a burst
# moves the button once the burst has been worked off. The program stays
# up, its memory settles over a few more stopped bursts, and closing the
# window ends it with status 0.
#
#   tests/e2e/burst.sh PATH/TO/formsketch
set -euo pipefail

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "${BASH_SOURCE[0]}" "$@"
e2e_start_app

clicks=4000
# A burst leaves the allocator the freed pages of as many events as waited
# at its peak, up to the whole burst, and later bursts reuse them. How many
# wait depends on how the machine shares its time, so one burst may still
# keep a few MB more than the one before; memory that settles is one that
# some burst among the next few leaves where the one before left it. A
# leak never settles. Before, every click nested a loop and 2,000 of them
# kept 10 MB.
rss_allowance_kb=1024
settling_bursts=4

place_push_button 100 150 199 199
pointer_to 150 175

rss_kb() {
    awk '$1 == "VmRSS:" { print $2 }' "/proc/$app_pid/status"
}

# Clicks button 1 where the pointer is, $clicks times, each press and
# release a random MIN to MAX seconds after the event before.
burst() { # min max
    python3 - "$clicks" "$1" "$2" <<'PYTHON'
import ctypes
import random
import sys
import time

xlib = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XFlush.argtypes = [ctypes.c_void_p]
xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

display = xlib.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
clicks, low, high = int(sys.argv[1]), float(sys.argv[2]), float(sys.argv[3])
pace = random.Random(17)
for _ in range(clicks):
    for down in (1, 0):
        xtst.XTestFakeButtonEvent(display, 1, down, 0)
        xlib.XFlush(display)
        if high > 0:
            time.sleep(pace.uniform(low, high))
xlib.XSync(display, 0)
xlib.XCloseDisplay(display)
PYTHON
    expect_running "$clicks clicks $1 to $2 s apart"
}

# The same unpaced burst, made while the program is stopped; it goes on
# whatever the burst's end, since a stopped program would outlive the test.
burst_while_stopped() {
    local status=0
    kill -STOP "$app_pid"
    burst 0 0 || status=$?
    kill -CONT "$app_pid"
    return "$status"
}

# Drags the button's middle by (dx, dy) and waits up to 60 s for it to
# stand at X0 Y0 .. X1 Y1: the drag comes after whatever input is queued.
drag_button_to() { # from-x from-y dx dy x0 y0 x1 y1 label
    local x=$1 y=$2 dx=$3 dy=$4 label=$9
    press_along "$x" "$y" $((x + dx / 3)) $((y + dy / 3)) $((x + 2 * dx / 3)) $((y + 2 * dy / 3)) \
        $((x + dx)) $((y + dy))
    xdotool mouseup 1
    for _ in $(seq 60); do
        expect_running "$label"
        settle "$shots/$label.png"
        check_button_at "$shots/empty.png" "$shots/$label.png" "$label" "${@:5:4}" >/dev/null && return 0
        sleep 1
    done
    check_button_at "$shots/empty.png" "$shots/$label.png" "$label" "${@:5:4}" ||
        fail "$label: the drag behind the burst did not move the button to (${5}, ${6}) .. (${7}, ${8}) within 60 s"
}

burst 100e-6 250e-6
drag_button_to 150 175 60 30 160 180 259 229 after-paced
pointer_to 210 205
burst 0 0
drag_button_to 210 205 -60 -30 100 150 199 199 after-unpaced
pointer_to 150 175
burst_while_stopped
drag_button_to 150 175 60 30 160 180 259 229 after-stopped

# Each further stopped burst drags the button back where the one before
# found it.
settle_memory() {
    local rss_before rss_after burst
    rss_before=$(rss_kb)
    for ((burst = 1; burst <= settling_bursts; burst++)); do
        if ((burst % 2)); then
            pointer_to 210 205
            burst_while_stopped
            drag_button_to 210 205 -60 -30 100 150 199 199 "after-settling-$burst"
        else
            pointer_to 150 175
            burst_while_stopped
            drag_button_to 150 175 60 30 160 180 259 229 "after-settling-$burst"
        fi
        rss_after=$(rss_kb)
        echo "e2e: resident memory ${rss_before} kB before stopped burst $burst, ${rss_after} kB after"
        ((rss_after - rss_before > rss_allowance_kb)) || return 0
        rss_before=$rss_after
    done
    fail "each of $settling_bursts stopped bursts left more than $rss_allowance_kb kB more resident memory than the one before"
}

# AddressSanitizer holds freed memory back on purpose; there LeakSanitizer
# judges at exit instead. ldd's list is read whole: grep -q would stop at
# the first match, and ldd, still writing, would fail the pipe.
if [[ $(ldd "$exe") == *libasan* ]]; then
    echo "e2e: a sanitizer build: resident memory not compared"
else
    settle_memory
fi

close_and_expect_exit
e2e_end
