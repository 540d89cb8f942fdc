#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# Korean typed into a placed memo through a real input method: ibus with
# its Hangul engine on the private Xvfb and session bus, Qt's ibus input
# context, and keys from xdotool. On the 2-set layout g k s r m f is 한글;
# the memo's text is read back over AT-SPI, as a screen reader would.
#
#   tests/e2e/input-method.sh PATH/TO/formsketch
#
# Screenshots and the program's and ibus's output are kept, and their
# folder printed, when anything fails.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"
e2e_begin "$here/$(basename "$0")" "$@"

for tool in ibus-daemon ibus /usr/libexec/ibus-engine-hangul; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "e2e: FAIL: $tool not found; install the test packages with: scripts/deps test" >&2
        exit 1
    fi
done


# Everything ibus and its engine keep or read lives in this run's folder:
# its address, its cache, and the settings, which start the Hangul engine in
# Hangul mode instead of Latin, the mode a user turns on with the Hangul key.
export XDG_CONFIG_HOME="$shots/config" XDG_CACHE_HOME="$shots/cache" GSETTINGS_BACKEND=keyfile
mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
cat >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile" <<'SETTINGS'
[org/freedesktop/ibus/engine/hangul]
initial-input-mode='hangul'
SETTINGS

start_accessibility_bus
ibus-daemon --panel=disable --emoji-extension=disable >"$shots/ibus.log" 2>&1 &
e2e_stop_at_exit $!
engine=
for _ in $(seq 100); do
    if ibus engine hangul 2>/dev/null; then
        engine=$(ibus engine 2>/dev/null) || true
        break
    fi
    sleep 0.1
done
if [[ $engine != hangul ]]; then
    fail "ibus did not take the Hangul engine within 10 s (it has \"$engine\")"
    exit 1
fi
echo "e2e: ok   ibus runs the hangul engine"
export QT_IM_MODULE=ibus
e2e_start_app

# Prints the placed memo's text as AT-SPI has it, once it is $1 or after
# 10 s whatever it is then.
memo_text() { # wanted
    "$e2e_atspi_python" - "$app_pid" "$1" <<'PYTHON'
import sys
import time

import pyatspi

pid, wanted = int(sys.argv[1]), sys.argv[2]


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def text():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            for node in walk(app):
                if node.getRole() == pyatspi.ROLE_TEXT:
                    t = node.queryText()
                    return t.getText(0, t.characterCount)
    return None


deadline = time.monotonic() + 10
while True:
    try:
        seen = text()
    except Exception:  # the tree changes under us while widgets come and go
        seen = None
    if seen == wanted or time.monotonic() > deadline:
        print(seen)
        break
    time.sleep(0.1)
PYTHON
}

# --- a memo, in Use mode, with the keyboard's focus --------------------------

click_at 414 24
press_along 100 100 200 150 300 200
xdotool mouseup 1
click_at 24 48
click_at 200 150
seen=$(memo_text "")
[[ -z $seen ]] || fail "the new memo's text is \"$seen\", want it empty"

# --- 2-set Hangul: g k s r m f ----------------------------------------------

# The last syllable stays open while a further key could still join it;
# the memo's losing the focus, to the palette, is what commits it.
xdotool key g k s r m f
click_at 206 24
seen=$(memo_text 한글)
echo "e2e: the memo's text after g k s r m f: \"$seen\""
[[ $seen == 한글 ]] || fail "typing g k s r m f through ibus-hangul gave \"$seen\", want \"한글\""

close_and_expect_exit
e2e_end
