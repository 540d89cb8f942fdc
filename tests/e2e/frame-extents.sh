#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# Frame extents that no frame can have, from a client that says it answers
# _NET_REQUEST_FRAME_EXTENTS as a window manager does and frames nothing:
# sides larger than the window, larger than any screen, at and past 2^31,
# and negative. Each is no answer: the window maps where its layout puts it,
# 489,193 and 669x387, a placed push button answers in Use mode, and closing
# the window ends the program with status 0.
#
#   tests/e2e/frame-extents.sh PATH/TO/formsketch PATH/TO/frame_answer
set -euo pipefail

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "${BASH_SOURCE[0]}" "$@"
answerer=${2:?usage: $0 PATH/TO/formsketch PATH/TO/frame_answer}

# Starts the answerer with LEFT RIGHT TOP BOTTOM and waits until it listens.
start_answerer() { # left right top bottom
    answer_log="$shots/answer-$1-$2-$3-$4.log"
    "$answerer" "$@" >"$answer_log" 2>&1 &
    answer_pid=$!
    for _ in $(seq 100); do
        grep -q '^ready$' "$answer_log" && return 0
        kill -0 "$answer_pid" 2>/dev/null || break
        sleep 0.05
    done
    fail "the frame answerer did not start; its output: $(cat "$answer_log")"
    exit 1
}

for extents in "5000 0 3000 0" "700 0 0 0" "2147483648 0 2147483648 0" "-5000 -5000 -5000 -5000" \
    "2147483647 2147483647 2147483647 2147483647"; do
    # shellcheck disable=SC2086  # four numbers
    start_answerer $extents
    "$exe" >"$shots/app.log" 2>&1 &
    app_pid=$!
    wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' 2>/dev/null | head -n1) || true
    if [[ -z $wid ]]; then
        expect_running "the frame was answered with $extents"
        fail "extents $extents: no visible window named Form1 appeared within 20 s"
        exit 1
    fi
    grep -q "^answered " "$answer_log" || fail "extents $extents: the program never asked for its frame"
    read -r win_x win_y win_w win_h < <(window_geometry "$wid")
    echo "e2e: extents $extents: client area at $win_x,$win_y size ${win_w}x$win_h"
    if [[ "$win_x,$win_y ${win_w}x$win_h" != "489,193 669x387" ]]; then
        fail "extents $extents: the client area is at $win_x,$win_y size ${win_w}x$win_h, want 489,193 669x387"
        exit 1
    fi
    place_push_button 100 150 199 199
    click_at 24 48
    click_for_message_box 150 175
    dismiss_message "$message_title" || fail "extents $extents: the message was still up 5 s after Return"
    close_and_expect_exit
    kill "$answer_pid" 2>/dev/null || true
    wait "$answer_pid" 2>/dev/null || true
done
e2e_end
