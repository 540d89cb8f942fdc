#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# The real program under one private Xvfb, started again and again with
# hostile command lines: Qt's own options, a huge argument, bytes that are
# not UTF-8, empty and random ones. None may change anything: each time the
# window "Form1" is where and as big as always, looks exactly as it does
# when started with no argument, and a close as a window manager sends it
# ends the program with status 0. Then the program with 300 placed push
# buttons must still end with status 0 within 5 s of being asked to close.
#
#   tests/e2e/arguments.sh PATH/TO/formsketch
set -euo pipefail

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "${BASH_SOURCE[0]}" "$@"

# Starts the program with the given arguments and sets $wid, or fails.
start_with() { # label args...
    local label=$1
    shift
    echo "--- $label" >>"$shots/app.log"
    "$exe" "$@" >>"$shots/app.log" 2>&1 &
    app_pid=$!
    wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' 2>/dev/null | head -n1) || true
    if [[ -n $wid ]]; then
        return 0
    fi
    if kill -0 "$app_pid" 2>/dev/null; then
        fail "$label: no visible window named Form1 within 20 s"
        kill "$app_pid" 2>/dev/null || true
    fi
    local status
    wait "$app_pid" && status=0 || status=$?
    app_pid=
    fail "$label: no window named Form1 (the program ended with status $status)"
    return 1
}

# Asks the window to close and waits up to $2 tenths of a second for the
# program to end with status 0.
close_within() { # label tenths
    local label=$1 tenths=$2 status
    close_window "$wid" || fail "$label: could not send WM_DELETE_WINDOW"
    for _ in $(seq "$tenths"); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$app_pid" 2>/dev/null; then
        fail "$label: still running $((tenths / 10)) s after WM_DELETE_WINDOW"
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
        app_pid=
        return
    fi
    wait "$app_pid" && status=0 || status=$?
    app_pid=
    ((status == 0)) || fail "$label: exited with status $status after the close, want 0"
}

baseline=
cases=0
run_case() { # label args...
    local label=$1 title x y w h before=$failures
    cases=$((cases + 1))
    start_with "$@" || return 0
    title=$(xdotool getwindowname "$wid")
    read -r x y w h < <(window_geometry "$wid")
    [[ $title == Form1 ]] || fail "$label: title is \"$title\", want \"Form1\""
    [[ "$x,$y ${w}x$h" == "489,193 669x387" ]] || fail "$label: window at $x,$y size ${w}x$h, want 489,193 669x387"
    settle "$shots/case-$cases.png"
    convert "$shots/case-$cases.png" -crop "669x387+489+193" +repage "$shots/window-$cases.png"
    if [[ -z $baseline ]]; then
        baseline=$shots/window-$cases.png
    elif ! compare -metric AE "$baseline" "$shots/window-$cases.png" null: >/dev/null 2>&1; then
        fail "$label: the window looks different from the one started without arguments (case-$cases.png)"
    fi
    close_within "$label" 100
    ((failures > before)) || echo "e2e: ok   $label"
}

# Bytes 1..255 from bash's generator, seeded so every run is the same.
RANDOM=20260218
random_bytes() { # count
    local s='' ch
    for ((i = 0; i < $1; i++)); do
        # shellcheck disable=SC2059 # the format is the point: the escape that makes one byte
        printf -v ch "\\$(printf %03o $((RANDOM % 255 + 1)))"
        s+=$ch
    done
    printf '%s' "$s"
}

long=$(printf 'x%.0s' $(seq 100000))

run_case "no arguments"
run_case "-platform offscreen" -platform offscreen
run_case "-platform minimal" -platform minimal
run_case "-style windows" -style windows
run_case "-reverse" -reverse
run_case "-geometry" -geometry 100x100+0+0
run_case "-qwindowgeometry" -qwindowgeometry 100x100+0+0
run_case "-display" -display :99
run_case "-qwindowtitle" -qwindowtitle Evil
run_case "-session" -session x
run_case "-stylesheet" -stylesheet /nonexistent
run_case "all of Qt's options at once" -platform minimal -style windows -reverse -geometry 100x100+0+0 \
    -qwindowgeometry 100x100+0+0 -display :99 -qwindowtitle Evil -session x -stylesheet /nonexistent
run_case "100,000-character argument" "$long"
run_case "bytes that are not UTF-8" $'\xff\xfe\x80'
run_case "empty argument" ""
run_case "--" --
for n in 1 2 3 4; do
    run_case "random bytes $n" "$(random_bytes 64)" "$(random_bytes 7)" "-$(random_bytes 12)"
done

# --- 300 push buttons, then close ---------------------------------------------

# A grid of 25 x 12 buttons, 20x18 each, 26 pixels apart, on the free area.
before=$failures
if start_with "300 placed buttons"; then
    read -r win_x win_y win_w win_h < <(window_geometry "$wid")
    click_at 206 24
    settle "$shots/grid-before.png"
    drags=()
    rows=
    for ((row = 0; row < 12; row++)); do
        for ((col = 0; col < 25; col++)); do
            x=$((4 + col * 26)) y=$((70 + row * 26))
            drags+=(mousemove $((win_x + x)) $((win_y + y)) mousedown 1
                mousemove $((win_x + x + 10)) $((win_y + y + 9))
                mousemove $((win_x + x + 20)) $((win_y + y + 18)) mouseup 1)
            rows+="b$row.$col-top 60% $((x + 3)) $y $((x + 16)) $y"$'\n'
            rows+="b$row.$col-bottom 60% $((x + 3)) $((y + 17)) $((x + 16)) $((y + 17))"$'\n'
        done
    done
    xdotool "${drags[@]}"
    settle "$shots/grid-after.png"
    change_mask "$shots/grid-before.png" "$shots/grid-after.png" "$shots/mask-grid.pgm"
    if check_mask "$shots/mask-grid.pgm" grid <<<"$rows" >"$shots/grid-check.txt"; then
        echo "e2e: all 300 push buttons stand where they were dragged"
    else
        grep FAIL "$shots/grid-check.txt" | head -n 10 >&2
        fail "not every one of the 300 push buttons is where it was dragged"
    fi
    close_within "300 placed buttons" 50
    ((failures > before)) || echo "e2e: ok   300 placed buttons closed and ended with status 0"
fi

echo "e2e: $cases command lines tried"
e2e_end
