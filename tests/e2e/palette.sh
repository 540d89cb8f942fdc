#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
# The palette through real X clicks: a click anywhere in a palette button's
# bounds checks it, to the right of its caption as well as on its
# indicator, and where two buttons overlap the one on the right wins. The
# indicators are read back from the screen against a screenshot taken
# before anything was checked.
#
#   tests/e2e/palette.sh PATH/TO/formsketch
#
# Screenshots and the program's output are kept, and their folder printed,
# when anything fails.
set -euo pipefail

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "${BASH_SOURCE[0]}" "$@"
e2e_start_app

# Client x of each palette button's left edge; the indicator is the circle
# in its first 14 columns.
names=(버튼 ListView Memo GroupBox)
lefts=(200 304 408 504)

settle "$shots/start.png"

# NAME  CLICK-X CLICK-Y  INDEX of the button that must be checked afterwards
while read -r -u 3 name x y checked; do
    [[ -z $name || $name == \#* ]] && continue
    click_at "$x" "$y"
    # Away from the strip, so that no indicator shows the pointer over it.
    pointer_to 300 250
    settle "$shots/$name.png"
    change_mask "$shots/start.png" "$shots/$name.png" "$shots/mask-$name.pgm"
    rows=
    for i in "${!lefts[@]}"; do
        l=${lefts[i]}
        if ((i == checked)); then
            rows+="${names[i]}-checked 5% $l 16 $((l + 13)) 32"$'\n'
        else
            rows+="${names[i]}-unchecked none $l 16 $((l + 13)) 32"$'\n'
        fi
    done
    check_mask "$shots/mask-$name.pgm" "$name" <<<"$rows" ||
        fail "$name: a click at ($x, $y) did not leave ${names[checked]} alone checked"
done 3<<'ROWS'
# Right of each caption, where only that button lies.
button-right    255 24  0
listview-right  385 24  1
memo-right      490 24  2
groupbox-right  595 24  3
# The last column each button has to itself, then the first of the overlap
# with its right-hand neighbour, which lies on top.
button-last     303 24  0
listview-over   304 24  1
groupbox-over   520 24  3
memo-last       503 24  2
ROWS

close_and_expect_exit
e2e_end
