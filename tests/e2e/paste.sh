#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# Pasting into a placed memo in use mode, on a display where nothing owns
# the clipboard or the primary selection, as on a fresh login: Ctrl+V,
# Shift+Insert and a middle click paste nothing and the program goes on.
# Once the memo's own text has been copied, the same keys and the middle
# click paste it as before. A line too long for the memo, owned by another
# program, is refused with a message box each way, and the memo keeps what
# it had; so are more lines than a paste may bring. Closing the window then
# ends it with status 0.
#
#   tests/e2e/paste.sh PATH/TO/formsketch
set -euo pipefail

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "${BASH_SOURCE[0]}" "$@"
e2e_start_app

# A 200x100 memo at (100, 100); text shows in its inside, the frame left out.
memo_x0=100 memo_y0=100 memo_x1=299 memo_y1=199
settle "$shots/start.png"
click_at 416 24
press_along $memo_x0 $memo_y0 200 150 $((memo_x1 + 1)) $((memo_y1 + 1))
xdotool mouseup 1
click_at 24 48
click_at 200 150

memo_text() { # screenshot
    dark_pixels "$1" $((win_x + memo_x0 + 3)) $((win_y + memo_y0 + 3)) \
        $((memo_x1 - memo_x0 - 5)) $((memo_y1 - memo_y0 - 5))
}

# Does one paste gesture: a key combination, or "middle" for a middle click
# in the memo.
paste_with() { # keys|middle
    if [[ $1 == middle ]]; then
        click_at 200 170
        xdotool click 2
    else
        xdotool key "$1"
    fi
}

# The text cursor blinks: about 16 dark pixels; the pasted text is some 90.
cursor_allowance=20

# --- nothing to paste -----------------------------------------------------------

settle "$shots/empty-memo.png"
empty=$(memo_text "$shots/empty-memo.png")
for way in ctrl+v shift+Insert middle; do
    paste_with "$way"
    sleep 0.3
    expect_running "$way with nothing on the clipboard"
    settle "$shots/nothing-$way.png"
    now=$(memo_text "$shots/nothing-$way.png")
    echo "e2e: $way with nothing to paste: $now dark pixels in the memo, $empty before"
    ((now <= empty + cursor_allowance)) || fail "$way with nothing to paste put something into the memo"
done

# --- text to paste ----------------------------------------------------------------

xdotool type --delay 20 'pasted text'
# Selecting it all makes it the primary selection; Ctrl+C puts it on the clipboard.
xdotool key ctrl+a ctrl+c End Return
settle "$shots/typed.png"
before=$(memo_text "$shots/typed.png")
for way in ctrl+v shift+Insert middle; do
    paste_with "$way"
    sleep 0.3
    expect_running "$way with text on the clipboard"
    settle "$shots/pasted-$way.png"
    now=$(memo_text "$shots/pasted-$way.png")
    echo "e2e: $way with text to paste: $now dark pixels in the memo, $before before"
    ((now >= before + 2 * cursor_allowance)) || fail "$way did not paste the text on the clipboard"
    before=$now
done

# --- a line too long to paste -------------------------------------------------

# Ten times the longest line a memo takes, owned by another program as a
# clipboard is: each way of pasting must refuse it with a message box and
# leave the memo as it was.
long_line=1000000
command -v xclip >/dev/null || {
    fail "xclip not found; install the test packages with: scripts/deps test"
    exit 1
}
for selection in clipboard primary; do
    head -c "$long_line" /dev/zero | tr '\0' a | xclip -quiet -loops 0 -selection "$selection" &
    e2e_stop_at_exit $!
done
# Pastes in one way and wants the paste refused: a message box, and the
# memo as it was in $before.
expect_refused() { # way what shot-name
    local way=$1 what=$2 box now
    paste_with "$way"
    box=$(timeout 30 xdotool search --sync --onlyvisible --name "^$message_title\$" 2>/dev/null | head -n1) || true
    expect_running "$way with $what on the clipboard"
    if [[ -z $box ]]; then
        fail "$way with $what opened no message box within 30 s"
        return 0
    fi
    dismiss_message "$message_title" || fail "$way: the message was still up 5 s after Return"
    settle "$shots/$3.png"
    now=$(memo_text "$shots/$3.png")
    echo "e2e: $way with $what: a message box; $now dark pixels in the memo, $before before"
    ((now <= before + cursor_allowance)) || fail "$way pasted some of $what"
}

settle "$shots/before-long.png"
before=$(memo_text "$shots/before-long.png")
for way in ctrl+v shift+Insert middle; do
    expect_refused "$way" "a line of $long_line characters" "long-$way"
done

# --- too many lines to paste ---------------------------------------------------

# A quarter of a million short lines, more than a paste may bring, once
# another program owns them.
many_lines=250000
seq "$many_lines" | xclip -quiet -loops 0 -selection clipboard &
e2e_stop_at_exit $!
for _ in $(seq 50); do
    [[ $(xclip -o -selection clipboard 2>/dev/null | head -n1) == 1 ]] && break
    sleep 0.1
done
expect_refused ctrl+v "$many_lines lines" many-lines

close_and_expect_exit
e2e_end
