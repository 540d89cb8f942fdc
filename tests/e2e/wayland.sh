#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# The real program as a native Wayland client of a private, headless Weston:
# its toplevel must come up titled "Form1", and when the compositor asks it
# to close, the way it does for a click on a window's close button, the
# program must end by itself with status 0.
#
#   tests/e2e/wayland.sh PATH/TO/formsketch
#
# Headless Weston has no input devices and no way of its own to ask a client
# to close, so a tiny Weston module, built here from the source below, sends
# xdg_toplevel.close to every toplevel when Weston gets SIGUSR2. SIGTERM
# would not do: Qt installs no handler for it, so the program would die of
# the signal instead of leaving its event loop.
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

# A session bus of its own, so nothing of the caller's desktop takes part.
if [[ -z ${FORMSKETCH_E2E_INSIDE:-} ]]; then
    FORMSKETCH_E2E_INSIDE=1 exec dbus-run-session -- "$here/$(basename "$0")" "$@"
fi

for tool in weston cc pkg-config readelf timeout; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "e2e: FAIL: $tool not found; install the test packages with: scripts/deps test" >&2
        exit 1
    fi
done
if ! pkg-config --exists libweston-10 libweston-desktop-10; then
    echo "e2e: FAIL: libweston-10 headers not found; install the test packages with: scripts/deps test" >&2
    exit 1
fi
if [[ ! -x $exe ]]; then
    echo "e2e: FAIL: $exe is not an executable" >&2
    exit 1
fi

# For expect_clean_exit; this test runs no X server, so none of e2e_begin.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/formsketch-wayland.XXXXXX")
weston_pid=
app_pid=
failures=0

# shellcheck disable=SC2317  # called from the EXIT trap
finish() {
    local status=$?
    if [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    if [[ -n $weston_pid ]] && kill -0 "$weston_pid" 2>/dev/null; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    if ((status == 0 && failures == 0)); then
        rm -rf "$work"
    else
        for log in weston app; do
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

x11_uses=$(grep -rnE --exclude=FrameExtents.cpp \
    '#[[:space:]]*include[[:space:]]*[<"](X11/|xcb/)|QX11Info|QX11Application|\bXOpenDisplay\b|\bxcb_connect\b' \
    "$root/app" "$root/design" "$root/platform" 2>/dev/null || true)
if [[ -n $x11_uses ]]; then
    fail "the sources call X11 or XCB directly:"
    # shellcheck disable=SC2001 # indents every line of the list, the first included
    sed 's/^/    /' <<<"$x11_uses" >&2
else
    echo "e2e: ok   no X11 or XCB use in app/, design/ or platform/ but platform/forms/FrameExtents.cpp"
fi
needed=$(readelf -d "$exe" | awk '/\(NEEDED\)/ { gsub(/[][]/, "", $NF); print $NF }')
x11_libs=$(grep -E '^lib(X11|xcb)' <<<"$needed" | grep -vx 'libxcb\.so\.1' || true)
if [[ -n $x11_libs ]]; then
    fail "the executable links X11 or XCB libraries of its own: $(tr '\n' ' ' <<<"$x11_libs")"
else
    echo "e2e: ok   the executable links no X11 or XCB library but libxcb ($(tr '\n' ' ' <<<"$needed"))"
fi

# --- the compositor -----------------------------------------------------------

cat >"$work/close-toplevels.c" <<'EOF'
/* Weston module: on SIGUSR2, ask every toplevel to close. */
#include <libweston/libweston.h>
#include <libweston-desktop/libweston-desktop.h>
#include <signal.h>
#include <stdio.h>

static int close_toplevels(int signal_number, void *data)
{
    struct weston_compositor *compositor = data;
    struct weston_layer *layer;
    struct weston_view *view;
    int asked = 0;
    (void)signal_number;
    wl_list_for_each(layer, &compositor->layer_list, link) {
        wl_list_for_each(view, &layer->view_list.link, layer_link.link) {
            struct weston_desktop_surface *surface;
            if (!weston_surface_is_desktop_surface(view->surface))
                continue;
            surface = weston_surface_get_desktop_surface(view->surface);
            fprintf(stderr, "close-toplevels: asking \"%s\" to close\n",
                weston_desktop_surface_get_title(surface));
            weston_desktop_surface_close(surface);
            ++asked;
        }
    }
    fprintf(stderr, "close-toplevels: asked %d toplevel(s)\n", asked);
    return 0;
}

WL_EXPORT int wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[])
{
    (void)argc;
    (void)argv;
    return wl_event_loop_add_signal(wl_display_get_event_loop(compositor->wl_display),
               SIGUSR2, close_toplevels, compositor) ? 0 : -1;
}
EOF
# shellcheck disable=SC2046  # pkg-config prints several words on purpose
if ! cc -shared -fPIC -Wall -Werror -o "$work/close-toplevels.so" "$work/close-toplevels.c" \
    $(pkg-config --cflags --libs libweston-10 libweston-desktop-10) 2>"$work/cc.log"; then
    cat "$work/cc.log" >&2
    fail "could not build the Weston module that closes toplevels"
    exit 1
fi

runtime="$work/runtime"
mkdir -m 0700 "$runtime"
socket="formsketch-e2e-$$"
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" \
    --idle-time=0 --no-config --modules="$work/close-toplevels.so" \
    >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [[ -S $runtime/$socket ]] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [[ ! -S $runtime/$socket ]]; then
    fail "weston did not open its socket $socket within 10 s"
    exit 1
fi
echo "e2e: weston $weston_pid listening on $socket"

# --- the program ----------------------------------------------------------------

# Qt on Wayland must not be able to fall back to X11 even by accident.
env -u DISPLAY -u XAUTHORITY -u QT_QPA_PLATFORMTHEME \
    # In a sanitizer build, the full stacks let the suppressions see the
    # one-time allocations of the system's EGL driver for what they are.
    XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0" \
    WAYLAND_DEBUG=1 "$exe" >"$work/app.log" 2>&1 &
app_pid=$!

title_re='xdg_toplevel@[0-9]+\.set_title\("Form1"\)'
for _ in $(seq 200); do
    grep -qE "$title_re" "$work/app.log" && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
if ! grep -qE "$title_re" "$work/app.log"; then
    if kill -0 "$app_pid" 2>/dev/null; then
        fail "no xdg_toplevel titled Form1 within 20 s"
    else
        wait "$app_pid" && status=0 || status=$?
        app_pid=
        fail "the program exited with status $status before its toplevel was titled Form1"
    fi
    exit 1
fi
toplevel=$(grep -oE "$title_re" "$work/app.log" | head -n1 | cut -d. -f1)
echo "e2e: ok   $toplevel titled Form1"
# Committed content is what makes it a mapped window and not just a role.
for _ in $(seq 100); do
    grep -qE 'wl_surface@[0-9]+\.commit\(\)' "$work/app.log" && grep -qE 'wl_surface@[0-9]+\.attach\(' "$work/app.log" && break
    sleep 0.1
done
grep -qE 'wl_surface@[0-9]+\.attach\(' "$work/app.log" || fail "the program never attached a buffer to a surface"
sleep 0.5

# --- close ------------------------------------------------------------------------

kill -USR2 "$weston_pid"
expect_clean_exit "the compositor asked its toplevel to close"
grep -q 'close-toplevels: asking "Form1" to close' "$work/weston.log" ||
    fail "the compositor found no toplevel titled Form1 to close"
grep -qE "$toplevel\.close\(\)" "$work/app.log" ||
    fail "the program never received $toplevel.close()"

if ((failures)); then
    echo "e2e: $failures check(s) failed" >&2
    exit 1
fi
echo "e2e: all checks passed"
