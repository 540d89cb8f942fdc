# shellcheck shell=bash
# shellcheck disable=SC2154  # exe, shots, failures and win_* are lib.sh's
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# The program as a native Wayland client with real input: a Weston that runs
# as a window of the private Xvfb (its X11 backend), so that xdotool moves
# and clicks the X pointer inside Weston's window and Weston passes that on
# through its seat. Weston draws the pointer into its output, so
# screenshots show it. Source it after lib.sh, then
#
#   e2e_begin "${BASH_SOURCE[0]}" "$@"
#   weston_begin                 # starts Weston
#   weston_start_app             # sets $win_x, $win_y, ... from the screen
#   ...                          # lib.sh's pointer, screenshot and mask helpers
#   e2e_end
#
# Weston places the window where it likes and Qt draws its own title bar, so
# the client origin is read off the screen: it is the top-left pixel of the
# strip's raised bevel.

weston_pid=
weston_socket=
weston_runtime=
# Weston's output on the X screen.
weston_x=
weston_y=
weston_w=900
weston_h=640
# The program's window with its title bar and borders, on the X screen.
frame_x=
frame_y=
frame_w=
frame_h=

# Room on the X screen beside Weston's window for the pointer to start from
# (see weston_park_pointer), and no more: every screenshot is of all of it.
export FORMSKETCH_XVFB_SCREEN="$((weston_w + 40))x$((weston_h + 40))x24"

# The desktop's colour, on which nothing of the program is drawn.
weston_background=204060
# Big enough for any sprite of the cursor theme at the size the program is
# given, whatever its hotspot.
pointer_reach=24

# shellcheck disable=SC2317  # called from the EXIT trap
weston_log_on_failure() { # status
    if (($1 != 0 || failures != 0)) && [[ -n $shots ]]; then
        echo "e2e: weston output (last 20 lines):" >&2
        tail -n 20 "$shots/weston.log" 2>/dev/null | sed 's/^/    /' >&2 || true
    fi
}

# Starts Weston with a configuration of its own: no panel, a plain desktop
# colour, no animations and no on-screen keyboard, so nothing but the
# program and the pointer ever changes on the screen.
weston_begin() {
    if ! command -v weston >/dev/null 2>&1; then
        echo "e2e: FAIL: weston not found; install the test packages with: scripts/deps test" >&2
        exit 1
    fi
    e2e_at_exit weston_log_on_failure

    weston_runtime="$shots/runtime"
    mkdir -m 0700 "$weston_runtime"
    weston_socket="formsketch-e2e-$$"
    cat >"$shots/weston.ini" <<EOF
[core]
idle-time=0

[shell]
background-color=0xff$weston_background
panel-position=none
clock-format=none
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
cursor-theme=Adwaita
cursor-size=$pointer_reach

[input-method]
path=
EOF
    XDG_RUNTIME_DIR=$weston_runtime weston --backend=x11-backend.so --use-pixman \
        --socket="$weston_socket" --config="$shots/weston.ini" \
        --width="$weston_w" --height="$weston_h" >"$shots/weston.log" 2>&1 &
    weston_pid=$!
    # A Weston left behind once its X server is gone spins on a core.
    e2e_stop_at_exit "$weston_pid"

    local output
    output=$(timeout 20 xdotool search --sync --onlyvisible --class '^Weston Compositor$' 2>/dev/null | head -n1) || true
    for _ in $(seq 100); do
        [[ -S $weston_runtime/$weston_socket ]] && break
        kill -0 "$weston_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [[ -z $output || ! -S $weston_runtime/$weston_socket ]]; then
        fail "weston did not come up with its window and socket $weston_socket within 20 s"
        exit 1
    fi
    local w h
    read -r weston_x weston_y w h < <(window_geometry "$output")
    echo "e2e: weston $weston_pid on $weston_socket, its output at $weston_x,$weston_y size ${w}x$h"
}

# Prints "X Y W H" of what is not the desktop's colour on Weston's output
# in screenshot $1, on the X screen, leaving out the pointer's sprite around
# screen point X Y, with room to spare; nothing when there is nothing.
weston_content_box() { # image x y
    local r=$((2 * pointer_reach))
    convert "$1" -fill "#$weston_background" -draw "rectangle $(($2 - r)),$(($3 - r)) $(($2 + r)),$(($3 + r))" \
        -crop "${weston_w}x${weston_h}+${weston_x}+${weston_y}" +repage \
        -fill black -opaque "#$weston_background" -fill white +opaque black \
        -format '%@' info: | awk -F'[x+]' -v x="$weston_x" -v y="$weston_y" \
        '$1 > 1 || $2 > 1 { print $3 + x, $4 + y, $1, $2 }'
}

# Prints "X Y W" of the strip in screenshot $1: the screen point of its
# top-left pixel and its width. Its raised bevel starts with a white line
# along its top, all but its last pixel; nothing else on the screen has so
# long a white run.
find_strip() { # image
    convert "$1" -crop "${weston_w}x${weston_h}+${weston_x}+${weston_y}" +repage \
        -depth 8 -compress none ppm:- | awk -v ox="$weston_x" -v oy="$weston_y" '
            done { next }
            {
                for (i = 1; i <= NF; i++) {
                    if (n < 4) { hdr[n++] = $i; continue }
                    rgb[k++ % 3] = $i
                    if (k % 3) continue
                    x = (k / 3 - 1) % hdr[1]
                    white = rgb[0] == 255 && rgb[1] == 255 && rgb[2] == 255
                    if (x == 0 || !white) {
                        if (run >= 300) { print ox + start, oy + row, run + 1; done = 1; next }
                        run = 0
                    }
                    if (white) { if (run++ == 0) { start = x; row = int((k / 3 - 1) / hdr[1]) } }
                }
            }'
}

# Keeps the X pointer out of Weston's window. Weston's X11 backend follows
# the pointer by its motion from one event to the next and takes its place
# as it is only when the pointer enters the window, so the pointer has to
# enter once before Weston's idea of it matches the X server's.
weston_park_pointer() {
    xdotool mousemove --sync $((weston_x + weston_w + 20)) $((weston_y + weston_h + 20))
}

# Starts the program on Weston and waits for its window, then finds the
# client origin on the screen and sets $win_x, $win_y, $win_w and $win_h
# for lib.sh's helpers, and $frame_* for the window with its title bar.
weston_start_app() {
    weston_park_pointer
    # Qt must not be able to fall back to X11 even by accident. The cursor
    # theme and size are set so that the pointer's sprite is always the same.
    # In a sanitizer build, the full stacks let the suppressions see the
    # one-time allocations of the system's EGL driver for what they are.
    env -u DISPLAY -u XAUTHORITY -u QT_QPA_PLATFORMTHEME \
        XDG_RUNTIME_DIR="$weston_runtime" WAYLAND_DISPLAY="$weston_socket" QT_QPA_PLATFORM=wayland \
        XCURSOR_THEME=Adwaita XCURSOR_SIZE="$pointer_reach" \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0" \
        "$exe" >"$shots/app.log" 2>&1 &
    app_pid=$!

    local strip=
    for _ in $(seq 100); do
        if ! kill -0 "$app_pid" 2>/dev/null; then
            local status
            wait "$app_pid" && status=0 || status=$?
            app_pid=
            fail "the program exited with status $status before its window showed on Weston"
            exit 1
        fi
        import -window root "$shots/.appearing.png"
        strip=$(find_strip "$shots/.appearing.png")
        [[ -n $strip ]] && break
        sleep 0.1
    done
    if [[ -z $strip ]]; then
        fail "no window with the strip showed on Weston within 20 s"
        exit 1
    fi
    read -r win_x win_y win_w <<<"$strip"
    # The first time into Weston's window: from here on Weston's pointer is
    # where the X server's is.
    rest_pointer
    settle "$shots/shown.png"
    read -r strip_x strip_y strip_w < <(find_strip "$shots/shown.png")
    [[ "$strip_x $strip_y $strip_w" == "$win_x $win_y $win_w" ]] ||
        fail "the strip moved from $win_x,$win_y (width $win_w) to $strip_x,$strip_y (width $strip_w) once shown"

    # shellcheck disable=SC2046  # the pointer's x and y
    read -r frame_x frame_y frame_w frame_h < <(weston_content_box "$shots/shown.png" \
        $(xdotool getmouselocation | awk '{ sub(/^x:/, "", $1); sub(/^y:/, "", $2); print $1, $2 }'))
    echo "e2e: window with its title bar at $frame_x,$frame_y size ${frame_w}x$frame_h"
    ((win_x > frame_x && win_y > frame_y && win_x + win_w <= frame_x + frame_w)) ||
        fail "the strip at $win_x,$win_y, $win_w wide, is not inside the window"
    # The title bar and borders Qt draws, as measured on the screen: every
    # Qt release draws its own. The client area reaches the bottom border,
    # as thick as the side ones.
    local left=$((win_x - frame_x)) top=$((win_y - frame_y)) right=$((frame_x + frame_w - win_x - win_w))
    win_h=$((frame_y + frame_h - win_y - right))
    echo "e2e: client area at $win_x,$win_y size ${win_w}x$win_h; Qt's title bar and borders: left $left, top $top, right $right, bottom $right"
    # The outer size, title bar included, is 669x387 wherever Qt tells the
    # program how big its title bar is; Qt 6.11 draws one without saying so,
    # and then the program can only give its client area that size.
    if [[ "${frame_w}x$frame_h" == 669x387 ]]; then
        echo "e2e: ok   the window is 669x387 with its title bar"
    elif [[ "${win_w}x$win_h" == 669x387 ]] && ((top > 0)); then
        echo "e2e: ok   the client area is 669x387: this Qt does not tell the program the size of the title bar it draws"
    else
        fail "the window is ${frame_w}x$frame_h with its title bar and its client area ${win_w}x$win_h, want 669x387 for the one or, where Qt keeps its title bar's size to itself, the other"
    fi
}

# Puts the pointer on Weston's desktop beside the program's window, where
# its sprite is out of every crop of the client area. The pointer must stay
# inside Weston's window: leaving it, the sprite stays where it was last.
rest_pointer() {
    local x
    if ((win_x - weston_x > weston_x + weston_w - win_x - win_w)); then
        x=$((weston_x + 4))
    else
        x=$((weston_x + weston_w - 4 - pointer_reach))
    fi
    move_along $((x - win_x)) 100
}

# Reads check_mask rows on stdin and writes them again with the pointer's
# sprite left out, a square reaching $pointer_reach around client point X Y:
# Weston draws it into every screenshot. A row that already leaves out a
# rectangle has to be a "none" row; it is cut into the strips around that
# rectangle, each of which then leaves the sprite out.
without_pointer() { # x y
    awk -v px="$1" -v py="$2" -v r="$pointer_reach" '
        function min(a, b) { return a < b ? a : b }
        function max(a, b) { return a > b ? a : b }
        function emit(name, expect, x0, y0, x1, y1) {
            if (x0 <= x1 && y0 <= y1)
                print name, expect, x0, y0, x1, y1, px - r, py - r, px + r, py + r
        }
        NF == 0 || $1 ~ /^#/ { next }
        NF < 10 { emit($1, $2, $3, $4, $5, $6); next }
        $2 != "none" { print "without_pointer: a row with a hole must be a none row: " $0 > "/dev/stderr"; exit 1 }
        {
            x0 = $3; y0 = $4; x1 = $5; y1 = $6; hx0 = $7; hy0 = $8; hx1 = $9; hy1 = $10
            emit($1 "/above", "none", x0, y0, x1, min(y1, hy0 - 1))
            emit($1 "/below", "none", x0, max(y0, hy1 + 1), x1, y1)
            emit($1 "/left", "none", x0, max(y0, hy0), min(x1, hx0 - 1), min(y1, hy1))
            emit($1 "/right", "none", max(x0, hx1 + 1), max(y0, hy0), x1, min(y1, hy1))
        }'
}

# Prints "X0 Y0 X1 Y1", client and inclusive, of the pixels that differ
# between screenshots $1 and $2 in the client rectangle X0 Y0 X1 Y1 (all
# below the strip if not given); "none" if none do.
changed_bounds() { # before after label [x0 y0 x1 y1]
    local x0=${4:-0} y0=${5:-62} x1=${6:-$((win_w - 1))} y1=${7:-$((win_h - 1))}
    change_mask "$1" "$2" "$shots/mask-$3.pgm"
    convert "$shots/mask-$3.png" -crop "$((x1 - x0 + 1))x$((y1 - y0 + 1))+$x0+$y0" +repage \
        -bordercolor black -border 1 -format '%@' info: |
        awk -F'[x+]' -v x0="$x0" -v y0="$y0" '
            $1 <= 1 && $2 <= 1 { print "none"; next }
            { print $3 - 1 + x0, $4 - 1 + y0, $3 + $1 - 2 + x0, $4 + $2 - 2 + y0 }'
}

# Names the pointer's sprite in screenshot $1 around client point X Y by
# where its dark pixels lie against the hotspot: "arrow" (all of it below
# and right of the tip), "we" or "ns" (a double arrow across the hotspot,
# lying or standing), "nwse" or "nesw" (a diagonal one).
pointer_shape() { # image x y
    local r=$pointer_reach
    convert "$1" -crop "$((2 * r + 1))x$((2 * r + 1))+$((win_x + $2 - r))+$((win_y + $3 - r))" +repage \
        -colorspace gray -depth 8 -compress none pgm:- |
        awk -v r="$r" '
            { for (i = 1; i <= NF; i++) { if (n++ < 4) { if (n == 2) w = $i; continue }
                  p = n - 5; x = p % w - r; y = int(p / w) - r
                  if ($i >= 64) continue
                  dark++
                  if (dark == 1 || x < x0) x0 = x; if (dark == 1 || x > x1) x1 = x
                  if (dark == 1 || y < y0) y0 = y; if (dark == 1 || y > y1) y1 = y
                  if (x * y > 0) main++; else if (x * y < 0) anti++ } }
            END {
                if (dark < 20) shape = "none"
                else if (x0 >= -1 && y0 >= -1) shape = "arrow"
                else if (2 * (x1 - x0) > 3 * (y1 - y0)) shape = "we"
                else if (2 * (y1 - y0) > 3 * (x1 - x0)) shape = "ns"
                else if (main > 3 * anti) shape = "nwse"
                else if (anti > 3 * main) shape = "nesw"
                else shape = "unknown"
                printf "%s (%d dark pixels from %d,%d to %d,%d about the hotspot)\n", shape, dark, x0, y0, x1, y1
            }'
}
