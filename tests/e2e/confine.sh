#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
# A placed push button dragged far out of the window through real X pointer
# events, moved and resized from an edge and a corner: the gesture follows
# the pointer only to the client area's edge, so the pixel that was grabbed
# stays in the window, and a press there takes the button up again and
# brings it back. Every position is read back from the screen against a
# screenshot taken before anything was placed.
#
#   tests/e2e/confine.sh PATH/TO/formsketch
#
# Screenshots and the program's output are kept, and their folder printed,
# when anything fails.
set -euo pipefail

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "${BASH_SOURCE[0]}" "$@"
e2e_start_app

# Presses button 1 at one client point and releases it at another, by way
# of two points between them.
drag() { # x0 y0 x1 y1
    press_along "$1" "$2" $((($1 * 2 + $3) / 3)) $((($2 * 2 + $4) / 3)) \
        $((($1 + $3 * 2) / 3)) $((($2 + $4 * 2) / 3)) "$3" "$4"
    xdotool mouseup 1
}

# Drags the button at (100, 150) .. (199, 199) from a point of it to far
# outside the window, where the pointer counts as held on the client
# area's last pixel that way; checks what is left in view against the
# check_mask rows on stdin; then drags from the held pixel back to the
# first point, which must bring the button back where it was.
check_out_and_back() { # name press-x press-y release-x release-y held-x held-y
    local name=$1 px=$2 py=$3 rx=$4 ry=$5 hx=$6 hy=$7
    drag "$px" "$py" "$rx" "$ry"
    settle "$shots/$name-out.png"
    change_mask "$shots/empty.png" "$shots/$name-out.png" "$shots/mask-$name-out.pgm"
    check_mask "$shots/mask-$name-out.pgm" "$name-out" ||
        fail "$name: dragged from ($px, $py) to ($rx, $ry), the button is not where the pointer held at ($hx, $hy) leaves it"
    drag "$hx" "$hy" "$px" "$py"
    settle "$shots/$name-back.png"
    check_button_at "$shots/empty.png" "$shots/$name-back.png" "$name-back" 100 150 199 199 ||
        fail "$name: a drag from ($hx, $hy) back to ($px, $py) did not bring the button back to (100, 150) .. (199, 199)"
}

# --- a 100x50 push button at (100, 150) --------------------------------------

place_push_button 100 150 199 199
last_x=$((win_w - 1)) last_y=$((win_h - 1))

# --- out and back, four ways ---------------------------------------------------

# Moved up and to the left: the grabbed pixel (50, 25) at (0, 0), the button
# at (-50, -25) .. (49, 24), over the strip, where an outline of the mode
# selector may share a pixel's colour with the button's edge.
check_out_and_back move-up-left 150 175 -150 -130 0 0 <<ROWS
right-edge   90%   49  3 49 21
bottom-edge  90%    3 24 46 24
surface      none   0 62 $last_x $last_y
ROWS

# Moved down and to the right: the grabbed pixel on the last one.
x0=$((last_x - 50)) y0=$((last_y - 25))
check_out_and_back move-down-right 150 175 $((win_w + 100)) $((win_h + 100)) "$last_x" "$last_y" <<ROWS
left-edge    all   $x0 $((y0 + 3)) $x0 $last_y
top-edge     all   $((x0 + 3)) $y0 $last_x $y0
elsewhere    none  0 62 $last_x $last_y $x0 $y0 $last_x $last_y
ROWS

# Resized from the right edge, pressed on its band's first column (97):
# that column follows to the last one, the edge 2 pixels beyond it.
check_out_and_back right-edge 197 175 $((win_w + 100)) 175 "$last_x" 175 <<ROWS
top-edge     all   103 150 $last_x 150
bottom-edge  all   103 199 $last_x 199
left-edge    all   100 153 100 196
elsewhere    none  0 62 $last_x $last_y 100 150 $last_x 199
ROWS

# Resized from the top-left corner, pressed at (2, 2): the button from
# (-2, -2), its right and bottom edges where they were.
check_out_and_back top-left 102 152 -200 -200 0 0 <<ROWS
right-edge   all   199 3 199 196
bottom-edge  all   3 199 196 199
elsewhere    none  0 62 $last_x $last_y 0 0 199 199
ROWS

close_and_expect_exit
e2e_end
