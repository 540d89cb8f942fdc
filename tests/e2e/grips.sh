#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
# Grips on a placed push button, through real X pointer and key events: the
# inside moves it, a border band or corner resizes it, the control follows
# the pointer while the button is held, and Escape puts it back. Every
# position is read back from the screen against a screenshot taken before
# anything was placed, so the old place has to be background again too.
#
#   tests/e2e/grips.sh PATH/TO/formsketch
#
# Screenshots and the program's output are kept, and their folder printed,
# when anything fails.
set -euo pipefail

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "${BASH_SOURCE[0]}" "$@"
e2e_start_app

# --- place a 100x50 push button at (100, 150) --------------------------------

place_push_button 100 150 199 199

# --- drags, each on the button as the one before left it ---------------------

# NAME  PRESS-X PRESS-Y  DX DY  halfway: X0 Y0 X1 Y1  released: X0 Y0 X1 Y1
# The press points sit on the innermost pixel of their band or corner (for a
# width of 100, x 97 is the first column of the right band), so a grip zone
# that is one pixel short, or a press read one pixel off, shows up as a move.
# The halfway bounds are what the screen shows while the button is still
# down: the control follows the pointer, not just the release.
while read -r -u 3 name px py dx dy h0 h1 h2 h3 e0 e1 e2 e3; do
    [[ -z $name || $name == \#* ]] && continue
    press_along "$px" "$py" \
        $((px + dx / 4)) $((py + dy / 4)) \
        $((px + dx / 2)) $((py + dy / 2))
    settle "$shots/$name-halfway.png"
    check_button_at "$shots/empty.png" "$shots/$name-halfway.png" "$name-halfway" "$h0" "$h1" "$h2" "$h3" ||
        fail "$name: halfway through the drag the button is not at ($h0, $h1) .. ($h2, $h3)"
    move_along \
        $((px + dx * 3 / 4)) $((py + dy * 3 / 4)) \
        $((px + dx)) $((py + dy))
    xdotool mouseup 1
    settle "$shots/$name-done.png"
    check_button_at "$shots/empty.png" "$shots/$name-done.png" "$name" "$e0" "$e1" "$e2" "$e3" ||
        fail "$name: pressing at ($px, $py) and dragging by ($dx, $dy) did not leave the button at ($e0, $e1) .. ($e2, $e3)"
done 3<<'EOF'
# Inside: the whole button moves, old and new place overlapping.
move       150 175   60  40   130 170 229 219   160 190 259 239
# Right band: only the right edge follows.
right      257 215   50   0   160 190 284 239   160 190 309 239
# Top-left corner: the left and top edges follow, right and bottom stay.
top-left   161 191  -20 -10   150 185 309 239   140 180 309 239
EOF

# --- Escape while the button is still down ------------------------------------

# The button is now 170x60 at (140, 180); y 58 is in its bottom band.
press_along 225 238 225 248 225 258 225 268
settle "$shots/escape-held.png"
check_button_at "$shots/empty.png" "$shots/escape-held.png" escape-held 140 180 309 269 ||
    fail "escape: dragging the bottom edge down by 30 did not follow the pointer"
xdotool key Escape
settle "$shots/escape-pressed.png"
check_button_at "$shots/empty.png" "$shots/escape-pressed.png" escape-pressed 140 180 309 239 ||
    fail "escape: Escape with the mouse button down did not put the button back at (140, 180) .. (309, 239)"
# Escape ends the drag: moving on and releasing must not take it up again.
move_along 225 278 225 288
xdotool mouseup 1
settle "$shots/escape-released.png"
check_button_at "$shots/empty.png" "$shots/escape-released.png" escape-released 140 180 309 239 ||
    fail "escape: after Escape, further pointer motion and the release still changed the button"

close_and_expect_exit
e2e_end
