#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
# The program within an address-space limit, as `ulimit -v` sets one: it
# starts, places each kind of control, opens the message box in use mode,
# closes it and ends when its window is asked to close. Nothing it does may
# reserve so much that Qt has no room left for its own threads, which it
# waits on while it paints.
#
#   tests/e2e/memory-limit.sh PATH/TO/formsketch MEBIBYTES
#
# Screenshots and the program's output are kept, and their folder printed,
# when anything fails.
set -euo pipefail

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "${BASH_SOURCE[0]}" "$@"
limit=${2:?usage: $0 PATH/TO/formsketch MEBIBYTES}
echo "e2e: address space limited to $limit MiB"
e2e_app_runner=(prlimit --as=$((limit * 1024 * 1024)))
e2e_start_app

# --- each kind, in a row of its own spot -------------------------------------

place_push_button 100 150 199 199
# KIND-INDICATOR-X  X0 Y0 X1 Y1 of the control
while read -r -u 3 name indicator x0 y0 x1 y1; do
    [[ -z $name || $name == \#* ]] && continue
    settle "$shots/before-$name.png"
    click_at "$indicator" 24
    press_along "$x0" "$y0" $(((x0 + x1) / 2)) $(((y0 + y1) / 2)) $((x1 + 1)) $((y1 + 1))
    xdotool mouseup 1
    pointer_to 640 370
    settle "$shots/$name.png"
    expect_running "placing a $name"
    change_mask "$shots/before-$name.png" "$shots/$name.png" "$shots/mask-$name.pgm"
    check_mask "$shots/mask-$name.pgm" "$name" <<EOF || fail "no $name drawn at ($x0, $y0) .. ($x1, $y1)"
inside 20% $x0 $y0 $x1 $y1
EOF
done 3<<'ROWS'
listview  310 220 150 319 229
memo      414 340 150 439 229
groupbox  510 460 150 559 229
ROWS

# --- use mode: the button's message, closed with Return ------------------------

click_at 24 48
click_for_message_box 150 175
dismiss_message "$message_title" || fail "the message window was still up 5 s after Return"
expect_running "closing the message"

close_and_expect_exit
e2e_end
