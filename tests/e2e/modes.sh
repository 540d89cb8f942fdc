#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
# The two modes through real X events. In use mode a placed push button is
# an ordinary button: one click opens one modal message window, a top-level
# of its own over the main window, and Return closes it. Back in edit mode
# the same click shows nothing, and the button can be dragged again.
#
#   tests/e2e/modes.sh PATH/TO/formsketch
#
# Screenshots and the program's output are kept, and their folder printed,
# when anything fails.
set -euo pipefail

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "${BASH_SOURCE[0]}" "$@"
e2e_start_app

# The two radio indicators of the mode group, stacked one above the other:
# clicking one moves the dot there and clears it from the other.
check_mode_dots() { # before after label
    change_mask "$1" "$2" "$shots/mask-$3.pgm"
    check_mask "$shots/mask-$3.pgm" "$3" <<'EOF'
dot-edit   25% 20 27 25 32
dot-use    25% 20 43 25 48
EOF
}

# --- place a 100x50 push button at (100, 150) --------------------------------

place_push_button 100 150 199 199
if [[ -n $(visible_windows_named "$message_title") ]]; then
    fail "a window named $message_title is up before anything was clicked in use mode"
fi

# --- use mode: a click opens the message ---------------------------------------

click_at 24 48
settle "$shots/use.png"
check_mode_dots "$shots/placed.png" "$shots/use.png" to-use ||
    fail "clicking (24, 48) did not select 사용모드"

click_for_message_box 150 175
settle "$shots/message.png"
read -r box_x box_y box_w box_h < <(window_geometry "$box")
echo "e2e: message window $box \"$(xdotool getwindowname "$box")\" at $box_x,$box_y size ${box_w}x$box_h"

[[ $box != "$wid" ]] || fail "the message is the main window itself"
map_state=$(xwininfo -id "$box" | awk -F: '$1 ~ /Map State/ { gsub(/ /, "", $2); print $2 }')
[[ $map_state == IsViewable ]] || fail "the message window's map state is $map_state, want IsViewable"
# Modal to the main window: what a window manager would go by to keep it on
# top of Form1 and out of the way of clicks there.
owner=$(xprop -id "$box" WM_TRANSIENT_FOR | awk '{ print $NF }')
if ! [[ $owner =~ ^0x[0-9a-fA-F]+$ ]] || ((owner != wid)); then
    fail "the message window is transient for $owner, want Form1 ($wid)"
fi
xprop -id "$box" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL ||
    fail "the message window does not say it is modal: $(xprop -id "$box" _NET_WM_STATE)"

# The message line is in the upper half and the OK button in the lower; both
# have dark text where the screen before had none of its own.
half=$((box_h / 2))
for part in "message-line $box_y $half" "ok-button $((box_y + half)) $((box_h - half))"; do
    read -r name y h <<<"$part"
    before=$(dark_pixels "$shots/use.png" "$box_x" "$y" "$box_w" "$h")
    now=$(dark_pixels "$shots/message.png" "$box_x" "$y" "$box_w" "$h")
    echo "e2e: message window $name: $now dark pixels, $before there before it opened"
    ((now >= before + 30)) || fail "the message window's $name shows no text (dark pixels: $now, before: $before)"
done

# --- Return closes it, and one click made one message ---------------------------

xdotool key Return
gone=
for _ in $(seq 50); do
    if [[ -z $(visible_windows_named "$message_title") ]]; then
        gone=1
        break
    fi
    sleep 0.1
done
[[ -n $gone ]] || fail "the message window was still up 5 s after Return"
sleep 1
if [[ -n $(visible_windows_named "$message_title") ]]; then
    fail "another window named $message_title came up after the first was closed"
    exit 1
fi
# Where the message stood the main window shows again, just as before.
settle "$shots/closed.png"
change_mask "$shots/use.png" "$shots/closed.png" "$shots/mask-closed.pgm"
check_mask "$shots/mask-closed.pgm" closed <<EOF || fail "the main window did not come back as it was once the message closed"
# The button itself may show focus or hover now.
all-but-button none 0 62 $((win_w - 1)) $((win_h - 1)) 100 150 199 199
EOF

# --- edit mode: no message, and the grips are back ------------------------------

click_at 24 35
settle "$shots/edit.png"
check_mode_dots "$shots/closed.png" "$shots/edit.png" to-edit ||
    fail "clicking (24, 35) did not select Edit모드"

click_at 150 175
if late=$(timeout 1.5 xdotool search --sync --onlyvisible --name "^$message_title\$" 2>/dev/null); then
    fail "edit mode: clicking the button opened a window named $message_title ($late)"
    exit 1
fi
settle "$shots/edit-clicked.png"
check_button_at "$shots/empty.png" "$shots/edit-clicked.png" edit-clicked 100 150 199 199 ||
    fail "edit mode: a click without motion changed the button's bounds"

press_along 150 175 165 185 180 195 195 205 210 215
xdotool mouseup 1
settle "$shots/edit-moved.png"
check_button_at "$shots/empty.png" "$shots/edit-moved.png" edit-moved 160 190 259 239 ||
    fail "edit mode: dragging the button's inside by (60, 40) did not move it to (160, 190) .. (259, 239)"
if [[ -n $(visible_windows_named "$message_title") ]]; then
    fail "edit mode: dragging the button opened a window named $message_title"
fi

close_and_expect_exit
e2e_end
