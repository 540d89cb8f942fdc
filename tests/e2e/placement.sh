#!/usr/bin/env bash
# The real program on a real X server, driven the way a person would: check
# where its window is, pick "버튼", drag out a rectangle, and read back from
# the screen that a push button now stands exactly there. Then close the
# window the way a window manager would, and expect a clean exit.
#
#   tests/e2e/placement.sh PATH/TO/formsketch
#
# Screenshots and the program's output are kept, and their folder printed,
# when anything fails.
set -euo pipefail

exe=${1:?usage: $0 PATH/TO/formsketch}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Re-enter through a private Xvfb so nothing on the caller's display (or the
# lack of one) can change what we see.
if [[ -z ${FORMSKETCH_E2E_INSIDE:-} ]]; then
    FORMSKETCH_E2E_INSIDE=1 exec "$here/../../scripts/xvfb-session" "$here/$(basename "$0")" "$@"
fi

for tool in xdotool xwininfo import compare convert timeout python3; do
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
app_pid=
failures=0

fail() {
    echo "e2e: FAIL: $*" >&2
    failures=$((failures + 1))
}

# shellcheck disable=SC2317  # called from the EXIT trap
finish() {
    local status=$?
    if [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    if ((status == 0 && failures == 0)); then
        rm -rf "$shots"
    else
        echo "e2e: program output:" >&2
        sed 's/^/    /' "$shots/app.log" >&2 2>/dev/null || true
        echo "e2e: screenshots and masks kept in $shots" >&2
    fi
}
trap finish EXIT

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

click_at() { # client x, y
    xdotool mousemove --sync $((win_x + $1)) $((win_y + $2)) click 1
}

# --- the window -------------------------------------------------------------

"$exe" >"$shots/app.log" 2>&1 &
app_pid=$!

wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' 2>/dev/null | head -n1) || true
if [[ -z $wid ]]; then
    if kill -0 "$app_pid" 2>/dev/null; then
        fail "no visible window named Form1 appeared within 20 s"
    else
        wait "$app_pid" && status=0 || status=$?
        app_pid=
        fail "the program exited with status $status before showing a window named Form1"
    fi
    exit 1
fi

title=$(xdotool getwindowname "$wid")
info=$(xwininfo -id "$wid")
field() { awk -F: -v key="$1" '$1 ~ key { gsub(/ /, "", $2); print $2; exit }' <<<"$info"; }
win_x=$(field 'Absolute upper-left X')
win_y=$(field 'Absolute upper-left Y')
win_w=$(field 'Width')
win_h=$(field 'Height')
echo "e2e: window $wid \"$title\" at $win_x,$win_y size ${win_w}x$win_h"

[[ $title == Form1 ]] || fail "title is \"$title\", want \"Form1\""
[[ "$win_x,$win_y" == 489,193 ]] || fail "window is at $win_x,$win_y, want 489,193"
[[ "${win_w}x$win_h" == 669x387 ]] || fail "window is ${win_w}x$win_h, want 669x387"
if ((win_w < 300 || win_h < 260)); then
    # Every step below assumes the client area holds the drag.
    fail "window too small to go on"
    exit 1
fi

# --- pick "버튼" on the palette ----------------------------------------------

settle "$shots/1-start.png"
# Its indicator, not its text: the circle is where every style reacts.
click_at 206 24
settle "$shots/2-picked.png"
change_mask "$shots/1-start.png" "$shots/2-picked.png" "$shots/mask-pick.pgm"
check_mask "$shots/mask-pick.pgm" "pick" <<'EOF' || fail "clicking the 버튼 radio at (206, 24) changed nothing there; is it at x 200, y 16?"
# The radio's indicator shows it is now checked.
indicator 5% 200 16 213 32
EOF

# --- drag out the rectangle (100, 150) .. (260, 230) ------------------------

xdotool mousemove --sync $((win_x + 100)) $((win_y + 150)) mousedown 1
for step in "130 170" "160 185" "190 200" "220 215" "250 225" "260 230"; do
    read -r cx cy <<<"$step"
    sleep 0.05
    xdotool mousemove --sync $((win_x + cx)) $((win_y + cy))
done
settle "$shots/3-dragging.png"
xdotool mouseup 1
settle "$shots/4-placed.png"

# While the button is held, a dotted frame runs from the press point to the
# pointer, on the very pixels the control will take; the inside and
# everything away from it stay as they were.
change_mask "$shots/2-picked.png" "$shots/3-dragging.png" "$shots/mask-drag.pgm"
check_mask "$shots/mask-drag.pgm" "drag" <<'EOF' || fail "no dotted frame on (100, 150) .. (259, 229) while dragging there"
frame-top      30%  100 150 259 150
frame-bottom   30%  100 229 259 229
frame-left     30%  100 150 100 229
frame-right    30%  259 150 259 229
inside         none 101 151 258 228
elsewhere      none   0  62 668 386 100 150 259 229
EOF

# After release a push button fills exactly 100..259 x 150..229. Fusion draws
# its frame on the outermost pixels with rounded corners, so the four edges
# (corners left out) must all have changed, and nothing outside may have.
change_mask "$shots/2-picked.png" "$shots/4-placed.png" "$shots/mask-placed.pgm"
check_mask "$shots/mask-placed.pgm" "placed" <<'EOF' || fail "no push button with exactly the bounds (100, 150) .. (259, 229)"
edge-top       all  103 150 256 150
edge-bottom    all  103 229 256 229
edge-left      all  100 153 100 226
edge-right     all  259 153 259 226
ring-top       none 100 149 259 149
ring-bottom    none 100 230 259 230
ring-left      none  99 150  99 229
ring-right     none 260 150 260 229
elsewhere      none   0  62 668 386 100 150 259 229
EOF

# --- close -------------------------------------------------------------------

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

close_window "$wid" || fail "could not send WM_DELETE_WINDOW to window $wid"
for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then
    fail "the program was still running 10 s after it was asked to close its window"
else
    wait "$app_pid" && status=0 || status=$?
    app_pid=
    echo "e2e: exit status after the window closed: $status"
    ((status == 0)) || fail "the program exited with status $status after its window was closed, want 0"
fi

if ((failures)); then
    echo "e2e: $failures check(s) failed" >&2
    exit 1
fi
echo "e2e: all checks passed"
