#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# The real program where no display can be reached: it must say so in one
# line that names what is missing and how to run under Xvfb, and end with
# status 1, not abort. A platform that needs no display stays the user's
# choice: on offscreen it starts and keeps running.
#
#   tests/e2e/nodisplay.sh PATH/TO/formsketch
set -euo pipefail

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
exe=${1:?usage: $0 PATH/TO/formsketch}

work=$(mktemp -d "${TMPDIR:-/tmp}/formsketch-nodisplay.XXXXXX")
# shellcheck disable=SC2317  # called from the EXIT trap
finish() {
    if [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap finish EXIT
# An empty runtime directory: no default Wayland socket either.
mkdir -m 0700 "$work/runtime"

# Runs the program with no display, and QT_QPA_PLATFORM as given ("" for
# unset), plus any VAR=value; sets $status and $said (its output).
run_without_display() { # platform [VAR=value ...]
    local platform=$1
    shift
    local -a set=(XDG_RUNTIME_DIR="$work/runtime" "$@")
    [[ -z $platform ]] || set+=(QT_QPA_PLATFORM="$platform")
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        "${set[@]}" timeout 20 "$exe" >"$work/out" 2>&1 && status=0 || status=$?
    said=$(cat "$work/out")
}

# LABEL  QT_QPA_PLATFORM  WHAT-THE-LINE-SAYS  [VAR=value]
while IFS='|' read -r -u 3 label platform want extra; do
    [[ -z $label || $label == \#* ]] && continue
    # shellcheck disable=SC2086  # extra is one VAR=value or nothing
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
EOF_CASES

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
