#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# The real program at a scale on a screen of a given size: the whole
# window, frame included, lies on the screen (or starts at its edge where
# it is larger), at the place given in device pixels as xwininfo and the
# frame extents show it, which is the layout's own wherever the window fits.
# With FORMSKETCH_E2E_WM=openbox the frame counts.
#
#   tests/e2e/onscreen.sh PATH/TO/formsketch SCALE WIDTHxHEIGHT X,Y
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
scale=${2:?usage: $0 PATH/TO/formsketch SCALE WIDTHxHEIGHT X,Y}
screen=${3:?usage: $0 PATH/TO/formsketch SCALE WIDTHxHEIGHT X,Y}
want=${4:?usage: $0 PATH/TO/formsketch SCALE WIDTHxHEIGHT X,Y}
export FORMSKETCH_XVFB_SCREEN=${screen}x24
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"
e2e_begin "$here/$(basename "$0")" "$@"

QT_SCALE_FACTOR=$scale "$exe" >"$shots/app.log" 2>&1 &
app_pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' 2>/dev/null | head -n1) || true
if [[ -z $wid ]]; then
    fail "no visible window named Form1 appeared within 20 s"
    exit 1
fi
# A window manager frames the window a moment after it is mapped.
sleep 0.5
read_window
screen_w=${screen%x*} screen_h=${screen#*x}
echo "e2e: scale $scale on ${screen}: window at $outer_x,$outer_y size ${outer_w}x$outer_h" \
    "(client $win_x,$win_y ${win_w}x$win_h, frame $frame_l $frame_r $frame_t $frame_b)"
# Along an axis the screen is too small for, the window starts at its edge,
# or as near it as a whole layout pixel of the client area can put it.
lies_on() { # start length screen-length
    awk -v p="$1" -v n="$2" -v s="$3" -v k="$scale" 'BEGIN { exit !(n <= s ? p >= 0 && p + n <= s : p >= 0 && p < k) }'
}
lies_on "$outer_x" "$outer_w" "$screen_w" ||
    fail "the window's $outer_x .. $((outer_x + outer_w)) do not lie on the screen's 0 .. $screen_w"
lies_on "$outer_y" "$outer_h" "$screen_h" ||
    fail "the window's $outer_y .. $((outer_y + outer_h)) do not lie on the screen's 0 .. $screen_h"
[[ "$outer_x,$outer_y" == "$want" ]] || fail "the window is at $outer_x,$outer_y, want $want"

close_and_expect_exit
e2e_end
