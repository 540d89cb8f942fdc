#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# The real program as a native Wayland client of a private compositor: its
# toplevel must come up titled "Form1"; in Use mode a click on a placed
# button must open one more toplevel, the message titled "formsketch",
# which Return takes away again; and when the compositor asks the program
# to close, the way it does for a click on a window's close button, the
# program must end by itself with status 0. Its toplevel's app_id must be
# the id of the desktop file in data/ (or FORMSKETCH_E2E_APP_ID, for a
# packaged program), by which desktops match the window to its launcher.
#
#   tests/e2e/wayland.sh PATH/TO/formsketch
#
# The compositor is sway, as a window of a private Xvfb (wlroots' X11
# backend), so that xdotool's pointer and keys reach it as a seat's. Its
# IPC reports the windows it manages (swaymsg -t get_tree) with their
# titles, owners and places, and its kill command sends xdg_toplevel.close,
# alike on every release and with no code of ours inside the compositor.
# SIGTERM would not do: Qt installs no handler for it, so the program would
# die of the signal instead of leaving its event loop.
#
# Also checks that the program talks to X11 itself in one place only: the
# request for the frame before the first map, which Qt does not make. No
# other source includes an X11 or XCB header, and of X11's libraries the
# executable needs only libxcb itself; everything else is Qt's platform
# plugins' business.
set -euo pipefail

exe=${1:?usage: $0 PATH/TO/formsketch}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)

# A private X server and a session bus of its own, so nothing of the
# caller's desktop takes part.
if [[ -z ${FORMSKETCH_E2E_INSIDE:-} ]]; then
    FORMSKETCH_E2E_INSIDE=1 exec "$root/scripts/xvfb-session" "$here/$(basename "$0")" "$@"
fi

for tool in sway swaymsg python3 setpriv readelf xdotool xwininfo; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "e2e: FAIL: $tool not found; install the test packages with: scripts/deps test" >&2
        exit 1
    fi
done
if [[ ! -x $exe ]]; then
    echo "e2e: FAIL: $exe is not an executable" >&2
    exit 1
fi

# For expect_clean_exit and the pointer; sway is what this test runs on the
# X server, so none of e2e_begin.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/formsketch-wayland.XXXXXX")
sway_pid=
app_pid=
failures=0

# shellcheck disable=SC2317  # called from the EXIT trap
finish() {
    local status=$?
    if [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    if [[ -n $sway_pid ]] && kill -0 "$sway_pid" 2>/dev/null; then
        kill "$sway_pid" 2>/dev/null || true
        wait "$sway_pid" 2>/dev/null || true
    fi
    if ((status == 0 && failures == 0)); then
        rm -rf "$work"
    else
        for log in sway app; do
            echo "e2e: $log output (last 40 lines):" >&2
            tail -n 40 "$work/$log.log" 2>/dev/null | sed 's/^/    /' >&2 || true
        done
        echo "e2e: logs kept in $work" >&2
    fi
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# --- no X11 of its own --------------------------------------------------------

x11_uses=$(grep -rnE --exclude-dir=x11 \
    '#[[:space:]]*include[[:space:]]*[<"](X11/|xcb/)|QX11Info|QX11Application|\bXOpenDisplay\b|\bxcb_connect\b' \
    "$root/app" "$root/design" "$root/platform" 2>/dev/null || true)
if [[ -n $x11_uses ]]; then
    fail "the sources call X11 or XCB directly:"
    # shellcheck disable=SC2001 # indents every line of the list, the first included
    sed 's/^/    /' <<<"$x11_uses" >&2
else
    echo "e2e: ok   no X11 or XCB use in app/, design/ or platform/ but platform/x11/"
fi
needed=$(readelf -d "$exe" | awk '/\(NEEDED\)/ { gsub(/[][]/, "", $NF); print $NF }')
x11_libs=$(grep -E '^lib(X11|xcb)' <<<"$needed" | grep -vx 'libxcb\.so\.1' || true)
if [[ -n $x11_libs ]]; then
    fail "the executable links X11 or XCB libraries of its own: $(tr '\n' ' ' <<<"$x11_libs")"
else
    echo "e2e: ok   the executable links no X11 or XCB library but libxcb ($(tr '\n' ' ' <<<"$needed"))"
fi

# --- the compositor -----------------------------------------------------------

# sway will not run as root; as root (CI, a chroot) it runs as nobody, in a
# runtime directory of nobody's that root can still reach.
runtime="$work/runtime"
mkdir -m 0700 "$runtime"
as_compositor=()
if ((EUID == 0)); then
    chmod a+x "$work"
    chown 65534:65534 "$runtime"
    as_compositor=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
# Every window floats where and as big as it asks, with no border of
# sway's, so its place in the tree is its client area.
printf '%s\n' 'xwayland disable' 'output X11-1 resolution 1024x768 position 0 0' \
    'for_window [title=".*"] floating enable' 'default_border none' 'default_floating_border none' \
    >"$work/sway.config"
env -u WAYLAND_DISPLAY -u SWAYSOCK HOME="$runtime" XDG_RUNTIME_DIR="$runtime" \
    WLR_BACKENDS=x11 WLR_X11_OUTPUTS=1 WLR_RENDERER=pixman \
    "${as_compositor[@]}" sway --config "$work/sway.config" >"$work/sway.log" 2>&1 &
sway_pid=$!
socket=
ipc=
for _ in $(seq 100); do
    socket=$(find "$runtime" -maxdepth 1 -type s -name 'wayland-*' | head -n1)
    ipc=$(find "$runtime" -maxdepth 1 -type s -name 'sway-ipc.*.sock' | head -n1)
    [[ -n $socket && -n $ipc ]] && break
    kill -0 "$sway_pid" 2>/dev/null || break
    sleep 0.1
done
if [[ -z $socket || -z $ipc ]]; then
    fail "sway did not open its Wayland and IPC sockets within 10 s"
    exit 1
fi
export SWAYSOCK=$ipc
echo "e2e: $(sway --version), pid $sway_pid, listening on $socket"

# Prints "PID VISIBLE X Y W H" for each window in sway's tree titled $1,
# its place on sway's output; with $2 = app_id, "PID APP_ID" instead.
windows_titled() { # title [app_id]
    swaymsg -r -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("pid") and node.get("name") == sys.argv[1]:
        r = node["rect"]
        if sys.argv[2:] == ["app_id"]:
            print(node["pid"], node.get("app_id"))
        else:
            print(node["pid"], str(node.get("visible")).lower(), r["x"], r["y"], r["width"], r["height"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' "$@"
}

# Waits up to 10 s until windows_titled $1 prints $2 lines; prints them.
wait_for_windows() { # title count
    local seen
    for _ in $(seq 100); do
        seen=$(windows_titled "$1")
        (($(grep -c . <<<"$seen") == $2)) && break
        sleep 0.1
    done
    printf '%s' "$seen"
}

# --- the program ----------------------------------------------------------------

# Qt on Wayland must not be able to fall back to X11 even by accident. The
# socket is named by its path, so the program keeps a runtime directory of
# its own. In a sanitizer build, the full stacks let the suppressions see
# the one-time allocations of the system's EGL driver for what they are.
mkdir -m 0700 "$work/app-runtime"
env -u DISPLAY -u XAUTHORITY -u QT_QPA_PLATFORMTHEME \
    XDG_RUNTIME_DIR="$work/app-runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0" \
    "$exe" >"$work/app.log" 2>&1 &
app_pid=$!

shown=
for _ in $(seq 200); do
    shown=$(windows_titled Form1)
    [[ $shown == *true* ]] && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
if [[ $shown != *true* ]]; then
    if kill -0 "$app_pid" 2>/dev/null; then
        fail "sway shows no window titled Form1 within 20 s (windows so titled: ${shown:-none})"
    else
        wait "$app_pid" && status=0 || status=$?
        app_pid=
        fail "the program exited with status $status before sway showed its window titled Form1"
    fi
    exit 1
fi
if [[ $shown != "$app_pid true "* || $(grep -c . <<<"$shown") != 1 ]]; then
    fail "want one window titled Form1, the program's ($app_pid); sway has: $(tr '\n' ' ' <<<"$shown")"
    exit 1
fi
echo "e2e: ok   sway shows the program's window titled Form1 at ${shown#"$app_pid true "}"
want_app_id=${FORMSKETCH_E2E_APP_ID:-$(basename -s .desktop "$root"/data/*.desktop)}
app_id=$(windows_titled Form1 app_id)
if [[ $app_id == "$app_pid $want_app_id" ]]; then
    echo "e2e: ok   its app_id is $want_app_id, the desktop file's id"
else
    fail "want the app_id $want_app_id, the desktop file's id; sway has: $app_id"
fi
sleep 0.5

# --- Use mode: the message, a toplevel of its own ---------------------------

# lib.sh's pointer helpers take client points: sway's output is the top
# left of the X screen, and Form1's client area where the tree says.
read -r _ _ win_x win_y _ _ <<<"$shown"
read -r sway_x sway_y < <(xwininfo -root -children | awk '$1 ~ /^0x/ && !done { print $1; done = 1 }' |
    xargs -I{} xwininfo -id {} | awk -F: '/Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
        END { print x + 0, y + 0 }')
win_x=$((sway_x + win_x)) win_y=$((sway_y + win_y))
# A push button over (40, 90) .. (159, 209), then Use mode and a click on it.
click_at 206 24
press_along 40 90 100 150 160 210
xdotool mouseup 1
click_at 24 48
click_at 100 150
message=$(wait_for_windows formsketch 1)
if [[ $message != "$app_pid true "* || $(grep -c . <<<"$message") != 1 ]]; then
    fail "use mode: a click on the button made no one visible window titled formsketch of the program's; sway has: ${message:-none}"
    exit 1
fi
echo "e2e: ok   use mode: the click opened the program's window titled formsketch at ${message#"$app_pid true "}"
[[ $(windows_titled Form1) == "$shown" ]] || fail "Form1 changed as the message opened: $(windows_titled Form1), was $shown"
xdotool key Return
[[ -z $(wait_for_windows formsketch 0) ]] || fail "the message was still there 10 s after Return"
[[ $(windows_titled Form1) == "$shown" ]] || fail "Form1 is not as it was once the message closed: $(windows_titled Form1)"

# --- close ------------------------------------------------------------------------

swaymsg "[pid=$app_pid] kill" >/dev/null || fail "sway did not take its kill command"
expect_clean_exit "the compositor asked its toplevel to close"
[[ -z $(windows_titled Form1) ]] || fail "sway still has a window titled Form1 after the program ended"

if ((failures)); then
    echo "e2e: $failures check(s) failed" >&2
    exit 1
fi
echo "e2e: all checks passed"
