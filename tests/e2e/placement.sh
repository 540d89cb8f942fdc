#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
# The real program on a real X server, driven the way a person would: check
# where its window is, pick "버튼", drag out a rectangle, and read back from
# the screen that a push button now stands exactly there. Then close the
# window the way a window manager would, and expect a clean exit.
#
#   tests/e2e/placement.sh PATH/TO/formsketch
#
# Screenshots and the program's output are kept, and their folder printed,
# when anything fails.
set -euo pipefail

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "${BASH_SOURCE[0]}" "$@"
e2e_start_app

# --- pick "버튼" on the palette ----------------------------------------------

settle "$shots/1-start.png"
# Its indicator, not its text: the circle is where every style reacts.
click_at 206 24
settle "$shots/2-picked.png"
change_mask "$shots/1-start.png" "$shots/2-picked.png" "$shots/mask-pick.pgm"
check_mask "$shots/mask-pick.pgm" "pick" <<'ROWS' || fail "clicking the 버튼 radio at (206, 24) changed nothing there; is it at x 200, y 16?"
# The radio's indicator shows it is now checked.
indicator 5% 200 16 213 32
ROWS

# --- drag out the rectangle (100, 150) .. (260, 230) ------------------------

press_along 100 150 130 170 160 185 190 200 220 215 250 225 260 230
settle "$shots/3-dragging.png"
xdotool mouseup 1
settle "$shots/4-placed.png"

# While the button is held, a dotted frame runs from the press point to the
# pointer, on the very pixels the control will take; the inside and
# everything away from it stay as they were.
change_mask "$shots/2-picked.png" "$shots/3-dragging.png" "$shots/mask-drag.pgm"
check_mask "$shots/mask-drag.pgm" "drag" <<'ROWS' || fail "no dotted frame on (100, 150) .. (259, 229) while dragging there"
frame-top      30%  100 150 259 150
frame-bottom   30%  100 229 259 229
frame-left     30%  100 150 100 229
frame-right    30%  259 150 259 229
inside         none 101 151 258 228
elsewhere      none   0  62 668 386 100 150 259 229
ROWS

# After release a push button fills exactly 100..259 x 150..229, and nothing
# outside it may have changed.
check_button_at "$shots/2-picked.png" "$shots/4-placed.png" placed 100 150 259 229 ||
    fail "no push button with exactly the bounds (100, 150) .. (259, 229)"

# --- close -------------------------------------------------------------------

close_and_expect_exit
e2e_end
