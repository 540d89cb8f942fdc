#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# What only a window manager does to the program, under openbox on the
# private Xvfb: it frames the window, and the frame stands at 489,193 and is
# 669x387 from the moment it first appears; a size and then a place the user
# gives the window with the frame's corner and title bar are kept; the
# message of a placed push button is a modal transient of the main window,
# has the focus while it is up and gives it back when dismissed; and the
# frame's close button ends the program with status 0.
#
#   tests/e2e/wm.sh PATH/TO/formsketch
#
# Screenshots and the program's output are kept, and their folder printed,
# when anything fails.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export FORMSKETCH_E2E_WM=${FORMSKETCH_E2E_WM:-openbox}
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"
e2e_begin "$here/$(basename "$0")" "$@"

# --- the first map, seen from the root window ----------------------------------

# xev reports every window that appears on the root, the frame included,
# with the geometry of each change; a property set on the root tells when it
# is listening.
xev -root -event substructure -event property >"$shots/root-events.log" 2>&1 &
xev_pid=$!
xprop -root -f _FORMSKETCH_E2E_PROBE 8s -set _FORMSKETCH_E2E_PROBE ready
for _ in $(seq 50); do
    grep -q _FORMSKETCH_E2E_PROBE "$shots/root-events.log" && break
    sleep 0.05
done

e2e_start_app
# A moment later, when a window manager or the program would have changed
# its mind about the size.
sleep 0.5
kill "$xev_pid" 2>/dev/null || true
wait "$xev_pid" 2>/dev/null || true

frame=$(xwininfo -tree -id "$wid" | awk '/Parent window id:/ { print $4 }')
((frame != $(xwininfo -root | awk '/Window id:/ { print $4 }'))) ||
    fail "nothing reparented Form1 into a frame"
((frame_t > 0)) || fail "_NET_FRAME_EXTENTS gives no title bar: $(xprop -id "$wid" _NET_FRAME_EXTENTS)"
# The frame the window manager drew is where the extents say it is.
read -r fx fy fw fh < <(window_geometry "$frame")
echo "e2e: frame window $frame at $fx,$fy size ${fw}x$fh"
[[ "$fx,$fy ${fw}x$fh" == "489,193 669x387" ]] ||
    fail "the frame window stands at $fx,$fy size ${fw}x$fh, want 489,193 669x387"

# The frame's sizes over time: the one it had when first mapped, then every
# change after. Sizes only; where it was made counts no more than size does,
# and the outer position is checked above.
sizes=$(awk -v frame="$(printf '0x%x' "$frame")" '
    /^[A-Za-z]+ event,/ { kind = $1; next }
    (kind == "CreateNotify" || kind == "ConfigureNotify") && index($0, "window " frame ",") {
        if (match($0, /width [0-9]+, height [0-9]+/)) {
            split(substr($0, RSTART, RLENGTH), f, /[ ,]+/)
            size = f[2] "x" f[4]
            if (mapped && size != last) print "after-map " size
            last = size
        }
    }
    kind == "MapNotify" && index($0, "window " frame ",") && !mapped { mapped = 1; print "at-map " last }
' "$shots/root-events.log")
echo "e2e: frame sizes: $(tr '\n' ' ' <<<"$sizes")"
at_map=$(awk '$1 == "at-map" { print $2 }' <<<"$sizes")
[[ $at_map == 669x387 ]] || fail "the frame was ${at_map:-never seen} when first mapped, want 669x387"
if grep -q '^after-map' <<<"$sizes"; then
    fail "the window changed size after it first appeared: $(grep '^after-map' <<<"$sizes" | tr '\n' ' ')"
fi
read_window
[[ "$outer_x,$outer_y ${outer_w}x$outer_h" == "489,193 669x387" ]] ||
    fail "half a second on the window is at $outer_x,$outer_y size ${outer_w}x$outer_h, want 489,193 669x387"

# --- the message: modal, transient, and the focus goes back ---------------------

active_window() {
    xprop -root _NET_ACTIVE_WINDOW | awk '{ print $NF }'
}

place_push_button 100 150 199 199
click_at 24 48
settle "$shots/use.png"
click_for_message_box 150 175
owner=$(xprop -id "$box" WM_TRANSIENT_FOR | awk '{ print $NF }')
if ! [[ $owner =~ ^0x[0-9a-fA-F]+$ ]] || ((owner != wid)); then
    fail "the message window is transient for $owner, want Form1 ($wid)"
fi
xprop -id "$box" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL ||
    fail "the window manager does not hold the message as modal: $(xprop -id "$box" _NET_WM_STATE)"
for _ in $(seq 50); do
    (($(active_window) == box)) && break
    sleep 0.1
done
(($(active_window) == box)) || fail "the message window is not the active window; $(active_window) is"
settle "$shots/message.png"
# While it is up, a click on the main window's 사용모드 ... Edit모드 selector
# reaches nothing.
click_at 24 35
settle "$shots/message-clicked.png"
change_mask "$shots/message.png" "$shots/message-clicked.png" "$shots/mask-modal.pgm"
check_mask "$shots/mask-modal.pgm" modal <<'EOF' || fail "a click on the main window went through while the message was up"
mode-selector none 0 0 160 61
EOF

dismiss_message "$message_title" || fail "the message window was still up 5 s after Return"
for _ in $(seq 50); do
    (($(active_window) == wid)) && break
    sleep 0.1
done
(($(active_window) == wid)) || fail "after the message closed the active window is $(active_window), want Form1 ($wid)"
focus=$(xdotool getwindowfocus)
((focus == wid)) || fail "after the message closed the keyboard focus is on window $focus, want Form1 ($wid)"

# --- the user resizes, then moves the window ------------------------------------

# Screen points, not client points: the frame is outside the client area.
drag_screen() { # x0 y0 dx dy
    local x=$1 y=$2
    xdotool mousemove --sync "$x" "$y" mousedown 1
    sleep 0.05
    xdotool mousemove --sync $((x + $3 / 2)) $((y + $4 / 2))
    sleep 0.05
    xdotool mousemove --sync $((x + $3)) $((y + $4))
    sleep 0.05
    xdotool mouseup 1
}

expect_window() { # what x y w h: client area, read twice half a second apart
    local what=$1 want="$2,$3 ${4}x$5" pass
    for pass in now later; do
        read_window
        [[ "$win_x,$win_y ${win_w}x$win_h" == "$want" ]] ||
            fail "$what: $pass the client area is at $win_x,$win_y size ${win_w}x$win_h, want $want"
        sleep 0.5
    done
}

read_window
x0=$win_x y0=$win_y w0=$win_w h0=$win_h
# The frame's bottom-right corner grip, one pixel in from the outer corner.
drag_screen $((outer_x + outer_w - 2)) $((outer_y + outer_h - 2)) 61 33
expect_window "resizing by the frame's corner" "$x0" "$y0" $((w0 + 61)) $((h0 + 33))
# The middle of the title bar.
drag_screen $((outer_x + outer_w / 2)) $((outer_y + frame_t / 2)) -101 -47
expect_window "moving by the title bar" $((x0 - 101)) $((y0 - 47)) $((w0 + 61)) $((h0 + 33))

# --- the frame's close button ------------------------------------------------------

read_window
# openbox's stock theme puts it at the right end of the title bar.
xdotool mousemove --sync $((outer_x + outer_w - 11)) $((outer_y + frame_t / 2)) click 1
expect_clean_exit "the frame's close button was clicked"
e2e_end
