#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# A selection drag in a placed memo, in use mode, that a right press
# interrupts: the memo's context menu opens and takes both releases, and
# Escape closes it. The memo must not go on scrolling its selection once
# the menu has gone (Qt's text edit alone scrolls on for good then, some
# fifth of a core), and a click elsewhere and closing the window still work.
#
#   tests/e2e/autoscroll.sh PATH/TO/formsketch
set -euo pipefail

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "${BASH_SOURCE[0]}" "$@"
e2e_start_app

settle "$shots/start.png"
click_at 416 24
press_along 100 100 200 150 300 200
xdotool mouseup 1
click_at 24 48

# The program's processor time, user and system, in clock ticks.
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$app_pid/stat"
}
# An idle window wakes for its text cursor a few times a second; the endless
# autoscroll repaints some fifty times a second and takes 40 or more ticks
# in two seconds, more under the sanitizers.
idle_ticks=10
expect_idle() { # what-was-done
    sleep 0.5
    local before after
    before=$(cpu_ticks)
    sleep 2
    after=$(cpu_ticks)
    echo "e2e: $((after - before)) ticks of processor time in 2 s after $1"
    ((after - before <= idle_ticks)) || fail "the program keeps busy after $1 ($((after - before)) ticks in 2 s)"
}

press_along 200 150 200 180 200 260
xdotool mousedown 3
sleep 0.3
xdotool mouseup 3
xdotool mouseup 1
sleep 0.3
xdotool key Escape
expect_idle "a selection drag out of the memo that a right press interrupted"

click_at 500 300
expect_idle "a click beside the memo"

close_and_expect_exit
e2e_end
