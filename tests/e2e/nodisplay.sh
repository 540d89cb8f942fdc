#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# The real program where no display can be reached: none is named, or the
# one named is not there, refuses us, or is of a platform Qt does not have.
# It must say so in one line that names what is missing or unreachable and
# how to run under Xvfb, and end with status 1, not abort. A list of
# platforms starts on the first that works, and a platform that needs no
# display stays the user's choice: on offscreen it starts and keeps running.
#
#   tests/e2e/nodisplay.sh PATH/TO/formsketch
set -euo pipefail

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
exe=${1:?usage: $0 PATH/TO/formsketch}

work=$(mktemp -d "${TMPDIR:-/tmp}/formsketch-nodisplay.XXXXXX")
xvfb_pid=
# shellcheck disable=SC2317  # called from the EXIT trap
finish() {
    if [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap finish EXIT
# An empty runtime directory: no default Wayland socket either.
mkdir -m 0700 "$work/runtime"

# An X server that lets in only the holders of its cookie. It picks a free
# display itself (-displayfd): tests run side by side, and a number chosen
# here could be taken by another server before this one starts, whose
# refusals would then pass for this one's. The server loads every cookie of
# its file whatever display the entry names; clients look theirs up by the
# display, which is known only once the server is up.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
xauth -q -f "$work/server.auth" add :0 . "$cookie"
: >"$work/empty.auth"
Xvfb -displayfd 3 -auth "$work/server.auth" -nolisten tcp -screen 0 1280x800x24 \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
n=
for _ in $(seq 100); do
    read -r n 2>/dev/null <"$work/display" && break
    n=
    sleep 0.05
done
[[ -n $n ]] || {
    fail "the guarded Xvfb did not start: $(cat "$work/xvfb.log")"
    exit 1
}
guarded=:$n
xauth -q -f "$work/server.auth" add "$guarded" . "$cookie"

# Runs the program with no display, and QT_QPA_PLATFORM as given ("" for
# unset), plus any VAR=value; sets $status and $said (its output).
run_without_display() { # platform [VAR=value ...]
    local platform=$1
    shift
    local -a set=(XDG_RUNTIME_DIR="$work/runtime" "$@")
    [[ -z $platform ]] || set+=(QT_QPA_PLATFORM="$platform")
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u XAUTHORITY \
        "${set[@]}" timeout 20 "$exe" >"$work/out" 2>&1 && status=0 || status=$?
    said=$(cat "$work/out")
}

# LABEL  QT_QPA_PLATFORM  WHAT-THE-LINE-SAYS  [VAR=value ...]; GUARDED is the
# display of that X server, EMPTY an authority file without its cookie,
# NONE one that does not exist.
while IFS='|' read -r -u 3 label platform want extra; do
    [[ -z $label || $label == \#* ]] && continue
    extra=${extra//GUARDED/$guarded}
    extra=${extra//EMPTY/$work/empty.auth}
    extra=${extra//NONE/$work/no.auth}
    want=${want//GUARDED/$guarded}
    # shellcheck disable=SC2086  # extra is VAR=value words, or nothing
    run_without_display "$platform" $extra
    lines=$(printf '%s\n' "$said" | wc -l)
    echo "e2e: $label: status $status: $said"
    ((status == 1)) || fail "$label: exit status $status, want 1"
    ((lines == 1)) || fail "$label: $lines lines of output, want one"
    [[ $said == *"$want"* ]] || fail "$label: the line does not say \"$want\""
    [[ $said == *"xvfb-run -a formsketch"* ]] || fail "$label: the line does not say how to run under Xvfb"
done 3<<'EOF_CASES'
no platform chosen||neither DISPLAY nor WAYLAND_DISPLAY is set|
xcb, with a Wayland display named but no X|xcb|DISPLAY is not set (QT_QPA_PLATFORM=xcb)|WAYLAND_DISPLAY=wayland-9
wayland|wayland|WAYLAND_DISPLAY is not set (QT_QPA_PLATFORM=wayland)|
wayland, then xcb|wayland;xcb|neither WAYLAND_DISPLAY nor DISPLAY is set|
no X server there||cannot reach the X display ":999" (DISPLAY)|DISPLAY=:999
a DISPLAY that names nothing||cannot reach the X display "garbage" (DISPLAY)|DISPLAY=garbage
an X server that refuses a wrong cookie||cannot reach the X display "GUARDED" (DISPLAY)|DISPLAY=GUARDED XAUTHORITY=EMPTY
an X server that refuses one without a cookie||cannot reach the X display "GUARDED" (DISPLAY)|DISPLAY=GUARDED XAUTHORITY=NONE
no compositor there|wayland|cannot reach the Wayland compositor "wayland-9" (WAYLAND_DISPLAY) (QT_QPA_PLATFORM=wayland)|WAYLAND_DISPLAY=wayland-9
neither of a list there|wayland;xcb|cannot reach the Wayland compositor "wayland-9" (WAYLAND_DISPLAY) nor the X display ":999" (DISPLAY)|WAYLAND_DISPLAY=wayland-9 DISPLAY=:999
a platform Qt does not have|nosuchplatform|Qt has no platform "nosuchplatform"|DISPLAY=GUARDED
EOF_CASES

# A list that Qt can satisfy starts on the first platform that works.
env -u WAYLAND_SOCKET -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM='wayland;xcb' \
    WAYLAND_DISPLAY=wayland-9 DISPLAY="$guarded" XAUTHORITY="$work/server.auth" "$exe" >"$work/fallback.log" 2>&1 &
app_pid=$!
sleep 2
if kill -0 "$app_pid" 2>/dev/null; then
    echo "e2e: ok   wayland;xcb without a compositor but with X: still running after 2 s"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
else
    wait "$app_pid" && status=0 || status=$?
    app_pid=
    fail "wayland;xcb with X: the program ended with status $status: $(cat "$work/fallback.log")"
fi

# offscreen needs no display: the program is up and stays up until ended.
env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET XDG_RUNTIME_DIR="$work/runtime" \
    QT_QPA_PLATFORM=offscreen "$exe" >"$work/offscreen.log" 2>&1 &
app_pid=$!
sleep 2
if kill -0 "$app_pid" 2>/dev/null; then
    echo "e2e: ok   offscreen: still running after 2 s"
else
    wait "$app_pid" && status=0 || status=$?
    app_pid=
    fail "offscreen: the program ended with status $status: $(cat "$work/offscreen.log")"
fi

e2e_end
