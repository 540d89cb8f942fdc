# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
# What the end-to-end scripts share: a private X server, the program's
# window, screenshots that have stopped changing, and checks of which pixels
# changed between two of them. Source it after `set -euo pipefail`, then
#
#   e2e_begin "${BASH_SOURCE[0]}" "$@"   # re-enters under Xvfb; sets $exe
#   e2e_start_app                         # sets $wid, $win_x, $win_y, ...
#   ...
#   e2e_end
#
# With FORMSKETCH_E2E_WM=openbox the same script runs under that window
# manager, started on the private Xvfb: the window is then framed, and every
# client point is counted from the origin the X server reports for the
# client area, so no step depends on whether there is a frame.
#
# Screenshots and the program's output are kept, and their folder printed,
# when anything fails.

e2e_lib_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

app_pid=
failures=0
shots=

fail() {
    echo "e2e: FAIL: $*" >&2
    failures=$((failures + 1))
}

# Processes a script starts beside the program (a window manager, a
# compositor, a bus, another client), stopped when the script ends, after
# the program, the last started first.
e2e_companions=()
# Functions run when the script ends, once every process is stopped, with
# the script's exit status as $1; they may print what helps read a failure.
e2e_exit_hooks=()

e2e_stop_at_exit() { # pid
    e2e_companions+=("$1")
}

e2e_at_exit() { # function
    e2e_exit_hooks+=("$1")
}

# shellcheck disable=SC2317  # called from the EXIT trap
e2e_finish() {
    local status=$? i hook
    if [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null; then
        # A program stopped by the test takes the signal only once it goes on.
        kill "$app_pid" 2>/dev/null || true
        kill -CONT "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    for ((i = ${#e2e_companions[@]} - 1; i >= 0; i--)); do
        kill "${e2e_companions[i]}" 2>/dev/null || true
        wait "${e2e_companions[i]}" 2>/dev/null || true
    done
    for hook in "${e2e_exit_hooks[@]}"; do
        "$hook" "$status" || true
    done
    [[ -n $shots ]] || return 0
    if ((status == 0 && failures == 0)); then
        rm -rf "$shots"
    else
        echo "e2e: program output:" >&2
        sed 's/^/    /' "$shots/app.log" >&2 2>/dev/null || true
        echo "e2e: screenshots and masks kept in $shots" >&2
    fi
}

# Takes the calling script's path and its arguments. Outside the private
# Xvfb it runs the script again inside one and never returns, so nothing on
# the caller's display (or the lack of one) can change what we see.
e2e_begin() {
    local script=$1
    shift
    exe=${1:?usage: $script PATH/TO/formsketch}
    if [[ -z ${FORMSKETCH_E2E_INSIDE:-} ]]; then
        FORMSKETCH_E2E_INSIDE=1 exec "$e2e_lib_dir/../../scripts/xvfb-session" "$script" "$@"
    fi

    local tool
    for tool in xdotool xwininfo xprop import compare convert timeout python3 ${FORMSKETCH_E2E_WM:-}; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "e2e: FAIL: $tool not found; install the test packages with: scripts/deps test" >&2
            exit 1
        fi
    done
    if [[ ! -x $exe ]]; then
        echo "e2e: FAIL: $exe is not an executable" >&2
        exit 1
    fi

    # Anything that would scale or restyle the window would move every pixel.
    unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
        QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI QT_STYLE_OVERRIDE

    shots=$(mktemp -d "${TMPDIR:-/tmp}/formsketch-e2e.XXXXXX")
    trap e2e_finish EXIT
    # A signal (ctest's timeout sends one) ends the script through its EXIT
    # trap too, so nothing started here outlives it.
    trap 'exit 130' INT
    trap 'exit 143' TERM
    [[ -z ${FORMSKETCH_E2E_WM:-} ]] || start_window_manager "$FORMSKETCH_E2E_WM"
}

# The title of the program's message box: Qt's default, the application's
# name.
message_title=formsketch

# Clicks a client point that should open the message box and sets $box to
# its window; ends the run if none comes up within 5 s.
click_for_message_box() { # client x, y
    click_at "$1" "$2"
    box=$(timeout 5 xdotool search --sync --onlyvisible --name "^$message_title\$" 2>/dev/null | head -n1) || true
    if [[ -z $box ]]; then
        fail "use mode: clicking ($1, $2) opened no window named $message_title within 5 s"
        exit 1
    fi
}

# Debian's python3, which has pyatspi, whatever python3 comes first on PATH.
e2e_atspi_python=/usr/bin/python3

# Starts the accessibility bus on this session's bus, as a desktop session
# does, and waits until it answers; its registry is started on demand by
# D-Bus activation. Programs started after this are on it.
start_accessibility_bus() {
    local launcher=/usr/libexec/at-spi-bus-launcher
    if [[ ! -x $launcher ]] || ! "$e2e_atspi_python" -c 'import pyatspi' 2>/dev/null; then
        echo "e2e: FAIL: at-spi2-core or python3-pyatspi missing; install the test packages with: scripts/deps test" >&2
        exit 1
    fi
    "$launcher" --launch-immediately >"$shots/at-spi-bus-launcher.log" 2>&1 &
    e2e_stop_at_exit $!
    for _ in $(seq 50); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && break
        sleep 0.1
    done
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# Starts a window manager on the private display and waits until it has
# taken over the root window, which it says with _NET_SUPPORTING_WM_CHECK.
start_window_manager() { # name
    case $1 in
        # No session manager to find, and the stock configuration.
        openbox) openbox --sm-disable >"$shots/wm.log" 2>&1 & ;;
        *)
            echo "e2e: FAIL: no way to start the window manager \"$1\"" >&2
            exit 1
            ;;
    esac
    local wm_pid=$!
    e2e_stop_at_exit "$wm_pid"
    for _ in $(seq 100); do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
            echo "e2e: window manager $1 is running"
            return 0
        fi
        kill -0 "$wm_pid" 2>/dev/null || break
        sleep 0.05
    done
    echo "e2e: FAIL: window manager $1 did not take over the display; its log:" >&2
    sed 's/^/    /' "$shots/wm.log" >&2
    exit 1
}

# Prints "X Y W H" of an X window, X and Y on the screen.
window_geometry() {
    xwininfo -id "$1" | awk -F: '
        $1 ~ /Absolute upper-left X/ { x = $2 }
        $1 ~ /Absolute upper-left Y/ { y = $2 }
        $1 ~ /^ *Width/ { w = $2 }
        $1 ~ /^ *Height/ { h = $2 }
        END { gsub(/ /, "", x); gsub(/ /, "", y); gsub(/ /, "", w); gsub(/ /, "", h); print x, y, w, h }'
}

# Prints "LEFT RIGHT TOP BOTTOM", the frame a window manager has put
# around window $1 as it states in _NET_FRAME_EXTENTS; "0 0 0 0" when
# nothing frames it.
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS | awk -F' = ' '
        NF == 2 { n = split($2, e, /, */); if (n == 4) { print e[1], e[2], e[3], e[4]; found = 1 } }
        END { if (!found) print 0, 0, 0, 0 }'
}

# Reads the program's window from the X server: the client area into
# $win_x $win_y $win_w $win_h, the frame into $frame_l $frame_r $frame_t
# $frame_b, and the outer bounds, frame included, into $outer_x $outer_y
# $outer_w $outer_h.
read_window() {
    read -r win_x win_y win_w win_h < <(window_geometry "$wid")
    read -r frame_l frame_r frame_t frame_b < <(frame_extents "$wid")
    outer_x=$((win_x - frame_l)) outer_y=$((win_y - frame_t))
    outer_w=$((win_w + frame_l + frame_r)) outer_h=$((win_h + frame_t + frame_b))
}

# What the program is started through, if anything: a command that runs
# the one after it, such as prlimit.
e2e_app_runner=()

# Starts the program and waits for its window, which every later step
# addresses in client coordinates: its outer bounds have to be where and
# as big as the program puts them.
e2e_start_app() {
    "${e2e_app_runner[@]}" "$exe" >"$shots/app.log" 2>&1 &
    app_pid=$!

    wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' 2>/dev/null | head -n1) || true
    if [[ -z $wid ]]; then
        if kill -0 "$app_pid" 2>/dev/null; then
            fail "no visible window named Form1 appeared within 20 s"
        else
            local status
            wait "$app_pid" && status=0 || status=$?
            app_pid=
            fail "the program exited with status $status before showing a window named Form1"
        fi
        exit 1
    fi

    local title
    title=$(xdotool getwindowname "$wid")
    read_window
    echo "e2e: window $wid \"$title\" at $outer_x,$outer_y size ${outer_w}x$outer_h;" \
        "client area at $win_x,$win_y size ${win_w}x$win_h; frame $frame_l $frame_r $frame_t $frame_b"

    [[ $title == Form1 ]] || fail "title is \"$title\", want \"Form1\""
    [[ "$outer_x,$outer_y" == 489,193 ]] || fail "window is at $outer_x,$outer_y, want 489,193"
    [[ "${outer_w}x$outer_h" == 669x387 ]] || fail "window is ${outer_w}x$outer_h, want 669x387"
    if ((win_w < 300 || win_h < 260)); then
        # Every step after this assumes the client area holds the drags.
        fail "window too small to go on"
        exit 1
    fi
}

# Takes a screenshot of the whole screen into $1 once it has stopped
# changing, so a half-finished repaint is never what gets checked.
settle() {
    local out=$1 prev="$shots/.settling.png"
    import -window root "$prev"
    for _ in $(seq 50); do
        sleep 0.1
        import -window root "$out"
        if compare -metric AE "$prev" "$out" null: >/dev/null 2>&1; then
            return 0
        fi
        mv "$out" "$prev"
    done
    echo "e2e: warning: the screen was still changing after 5 s" >&2
    mv "$prev" "$out"
}

# Writes to $3 a plain PGM, window-sized, that is white wherever the window's
# pixels differ between screenshots $1 and $2 and black where they are equal.
change_mask() {
    local before=$1 after=$2 out=$3 crop="${win_w}x${win_h}+${win_x}+${win_y}"
    convert "$before" -crop "$crop" +repage "$shots/.before.png"
    convert "$after" -crop "$crop" +repage "$shots/.after.png"
    # compare exits 1 when the images differ, which is the usual case here.
    compare -metric AE "$shots/.before.png" "$shots/.after.png" \
        -compose src -highlight-color white -lowlight-color black \
        "${out%.pgm}.png" >/dev/null 2>&1 || (($? == 1))
    convert "${out%.pgm}.png" -colorspace gray -depth 8 -compress none "pgm:$out"
}

# Checks regions of a change mask against a table read from stdin, one
# region a line, in window client coordinates, corners inclusive:
#   NAME EXPECT X0 Y0 X1 Y1 [EX0 EY0 EX1 EY1]
# EXPECT is "all" (every pixel changed), "none" (no pixel changed) or "N%"
# (at least N per cent changed); the optional second rectangle is left out
# of the region. Prints one line per region; fails if any region fails.
check_mask() {
    local mask=$1 label=$2
    awk -v label="$label" '
        FNR == NR {
            if ($1 ~ /^#/) next
            for (i = 1; i <= NF; i++) {
                if (ntok < 4) { hdr[ntok++] = $i; continue }
                px[npx++] = ($i > 0)
            }
            next
        }
        NF == 0 || $1 ~ /^#/ { next }
        {
            w = hdr[1]; h = hdr[2]
            name = $1; expect = $2; x0 = $3; y0 = $4; x1 = $5; y1 = $6
            hole = (NF >= 10)
            total = 0; changed = 0; first_changed = ""; first_same = ""
            for (y = y0; y <= y1; y++) {
                for (x = x0; x <= x1; x++) {
                    if (hole && x >= $7 && x <= $9 && y >= $8 && y <= $10) continue
                    if (x < 0 || y < 0 || x >= w || y >= h) continue
                    total++
                    if (px[y * w + x]) {
                        changed++
                        if (first_changed == "") first_changed = x "," y
                    } else if (first_same == "") {
                        first_same = x "," y
                    }
                }
            }
            if (expect == "all") {
                ok = (total > 0 && changed == total)
                why = "first unchanged pixel at " first_same
            } else if (expect == "none") {
                ok = (changed == 0)
                why = "first changed pixel at " first_changed
            } else {
                pct = expect; sub(/%$/, "", pct)
                ok = (total > 0 && changed * 100 >= pct * total)
                why = "wanted at least " expect
            }
            printf "e2e: %s %s: %-24s %d of %d pixels changed (want %s)%s\n",
                (ok ? "ok  " : "FAIL"), label, name, changed, total, expect,
                (ok ? "" : "; " why)
            if (!ok) bad++
        }
        END { exit(bad > 0) }
    ' "$mask" -
}

# The check_mask table that says a push button, and nothing else in the
# area below the strip, stands at X0 Y0 .. X1 Y1 (client, inclusive) when
# the mask is taken against a screenshot without it. Fusion draws the frame
# on the outermost pixels with rounded corners, so the four edges, corners
# left out, must all have changed, and the ring just outside none.
button_rows() {
    local x0=$1 y0=$2 x1=$3 y1=$4
    cat <<EOF
edge-top       all  $((x0 + 3)) $y0 $((x1 - 3)) $y0
edge-bottom    all  $((x0 + 3)) $y1 $((x1 - 3)) $y1
edge-left      all  $x0 $((y0 + 3)) $x0 $((y1 - 3))
edge-right     all  $x1 $((y0 + 3)) $x1 $((y1 - 3))
ring-top       none $x0 $((y0 - 1)) $x1 $((y0 - 1))
ring-bottom    none $x0 $((y1 + 1)) $x1 $((y1 + 1))
ring-left      none $((x0 - 1)) $y0 $((x0 - 1)) $y1
ring-right     none $((x1 + 1)) $y0 $((x1 + 1)) $y1
elsewhere      none 0 62 $((win_w - 1)) $((win_h - 1)) $x0 $y0 $x1 $y1
EOF
}

# Checks that screenshot $2, against screenshot $1 taken before any control
# was placed, shows exactly one push button at X0 Y0 .. X1 Y1.
check_button_at() { # before after label x0 y0 x1 y1
    local before=$1 after=$2 label=$3
    shift 3
    change_mask "$before" "$after" "$shots/mask-$label.pgm"
    button_rows "$@" | check_mask "$shots/mask-$label.pgm" "$label"
}

# Puts the pointer on a client point and waits until it is there. xdotool's
# --sync waits for the pointer to move, and when it is there already it
# waits many seconds for a motion that never comes.
pointer_to() { # client x, y
    local x=$((win_x + $1)) y=$((win_y + $2)) at
    at=$(xdotool getmouselocation | awk '{ sub(/^x:/, "", $1); sub(/^y:/, "", $2); print $1, $2 }')
    if [[ $at != "$x $y" ]]; then
        xdotool mousemove --sync "$x" "$y"
    fi
}

click_at() { # client x, y
    pointer_to "$1" "$2"
    xdotool click 1
}

# Moves the pointer through the given client points, a short pause apart as
# a hand would, whatever buttons are down.
move_along() { # x y [x y ...]
    while (($# >= 2)); do
        sleep 0.05
        pointer_to "$1" "$2"
        shift 2
    done
}

# Presses button 1 at the first client point and moves through the others;
# the button stays down.
press_along() { # x0 y0 [x y ...]
    pointer_to "$1" "$2"
    xdotool mousedown 1
    shift 2
    move_along "$@"
}

# Counts the pixels darker than mid-grey, the colour of text, in a screen
# rectangle of a screenshot (the plain PGM header is 4 tokens).
dark_pixels() { # image x y w h
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace gray -depth 8 \
        -compress none pgm:- |
        awk '{ for (i = 1; i <= NF; i++) if (++n > 4 && $i < 96) dark++ }
             END { print dark + 0 }'
}

# Prints the ids of the mapped top-level windows named exactly $1.
visible_windows_named() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true
}

# Answers the message box with Return and waits up to 5 s for it to go;
# fails if it is still up then.
dismiss_message() { # title
    xdotool key Return
    for _ in $(seq 50); do
        [[ -z $(visible_windows_named "$1") ]] && return 0
        sleep 0.1
    done
    return 1
}

# Ask the way a window manager does when the user clicks the close button:
# a WM_DELETE_WINDOW message. Destroying the window outright, as
# `xdotool windowclose` does, is not a close a user can make, and Qt does
# not end the program for it. Nothing in x11-utils or xdotool sends this
# message, so Xlib is called directly.
close_window() {
    python3 - "$1" <<'EOF'
import ctypes
import sys
from ctypes import c_char_p, c_int, c_long, c_ulong, c_void_p

xlib = ctypes.CDLL("libX11.so.6")
xlib.XOpenDisplay.restype = c_void_p
xlib.XOpenDisplay.argtypes = [c_char_p]
xlib.XInternAtom.restype = c_ulong
xlib.XInternAtom.argtypes = [c_void_p, c_char_p, c_int]
xlib.XSendEvent.argtypes = [c_void_p, c_ulong, c_int, c_long, c_void_p]
xlib.XFlush.argtypes = [c_void_p]
xlib.XCloseDisplay.argtypes = [c_void_p]


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", c_int), ("serial", c_ulong), ("send_event", c_int),
                ("display", c_void_p), ("window", c_ulong),
                ("message_type", c_ulong), ("format", c_int),
                ("data", c_long * 5)]


class Event(ctypes.Union):
    # Xlib copies a whole XEvent, 24 longs, whatever its kind.
    _fields_ = [("xclient", ClientMessage), ("pad", c_long * 24)]


display = xlib.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
window = int(sys.argv[1], 0)
event = Event()
event.xclient.type = 33  # ClientMessage
event.xclient.window = window
event.xclient.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
event.xclient.data[1] = 0  # CurrentTime
if not xlib.XSendEvent(display, window, 0, 0, ctypes.byref(event)):
    sys.exit("XSendEvent failed")
xlib.XFlush(display)
xlib.XCloseDisplay(display)
EOF
}

# Closes the main window as a user would and expects the program to end,
# and to end well.
close_and_expect_exit() {
    close_window "$wid" || fail "could not send WM_DELETE_WINDOW to window $wid"
    expect_clean_exit "its window was asked to close"
}

# Ends the run unless the program is still up after `$1`.
expect_running() { # what-happened
    if ! kill -0 "$app_pid" 2>/dev/null; then
        local status
        wait "$app_pid" && status=0 || status=$?
        app_pid=
        fail "the program ended with status $status after $1"
        exit 1
    fi
}

# Gives the program 10 s to end after `$1` happened, and wants status 0.
expect_clean_exit() { # what-happened
    for _ in $(seq 100); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$app_pid" 2>/dev/null; then
        fail "the program was still running 10 s after $1"
    else
        local status
        wait "$app_pid" && status=0 || status=$?
        app_pid=
        echo "e2e: exit status after $1: $status"
        ((status == 0)) || fail "the program exited with status $status after $1, want 0"
    fi
}

# Checks the 버튼 palette item and drags a push button out over (x0, y0) ..
# (x1, y1) inclusive; leaves $shots/empty.png (before) and placed.png, and
# ends the run unless exactly that button stands there.
place_push_button() { # x0 y0 x1 y1
    local x0=$1 y0=$2 x1=$3 y1=$4
    settle "$shots/start.png"
    click_at 206 24
    settle "$shots/empty.png"
    press_along "$x0" "$y0" $(((x0 * 2 + x1) / 3)) $(((y0 * 2 + y1) / 3)) \
        $(((x0 + x1 * 2) / 3)) $(((y0 + y1 * 2) / 3)) $((x1 + 1)) $((y1 + 1))
    xdotool mouseup 1
    settle "$shots/placed.png"
    if ! check_button_at "$shots/empty.png" "$shots/placed.png" placed "$x0" "$y0" "$x1" "$y1"; then
        fail "no push button at ($x0, $y0) .. ($x1, $y1)"
        exit 1
    fi
}

e2e_end() {
    if ((failures)); then
        echo "e2e: $failures check(s) failed" >&2
        exit 1
    fi
    echo "e2e: all checks passed"
}
