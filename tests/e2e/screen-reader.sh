#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# The whole task with keys alone, heard through the desktop's own screen
# reader: Orca runs on the private session and writes what it says to a
# log, and screen_reader.py checks after every key that it said what that
# step must say, once (see there for the task). Then the window is closed
# as a window manager would, and the program must exit with status 0,
# having logged no complaint of Qt's accessibility.
#
#   tests/e2e/screen-reader.sh PATH/TO/formsketch
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"
e2e_begin "$here/$(basename "$0")" "$@"

for tool in orca script; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "e2e: FAIL: $tool not found; install the test packages with: scripts/deps test" >&2
        exit 1
    fi
done

start_accessibility_bus
# Orca's own words (key names, roles) and the message box's are English.
export LANG=C.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE

# Orca asks pgrep for other Orcas of the same user and quits when it finds
# one (or, told to replace it, kills it): this one looks only at its own
# session, so runs side by side neither stop nor kill each other.
mkdir -p "$shots/orca-bin" "$shots/orca-prefs"
printf '#!/bin/sh\nexit 1\n' >"$shots/orca-bin/pgrep"
chmod +x "$shots/orca-bin/pgrep"
# No speech server: Orca then writes what it would say to its debug log
# and plays nothing. Its debug file is written through a terminal, where
# Python flushes every line, so the log is current at every step.
orca_log=$shots/orca.log
PATH="$shots/orca-bin:$PATH" SPEECHD_CMD=/bin/false SPEECHD_ADDRESS="unix_socket:$shots/no-speech-dispatcher" \
    script -q -f -c "orca --user-prefs '$shots/orca-prefs' --debug-file /dev/tty" "$orca_log" \
    </dev/null >"$shots/orca.out" 2>&1 &
e2e_stop_at_exit $!
for _ in $(seq 300); do
    grep -a -q -E 'ORCA: (Startup complete|Starting Atspi main event loop)' "$orca_log" 2>/dev/null && break
    sleep 0.1
done
grep -a -q -E 'ORCA: (Startup complete|Starting Atspi main event loop)' "$orca_log" 2>/dev/null \
    || { fail "Orca did not start within 30 s"; exit 1; }

e2e_start_app
# Keys go where the X server's focus is.
xdotool windowfocus --sync "$wid"
"$e2e_atspi_python" "$here/screen_reader.py" "$app_pid" "$win_x" "$win_y" "$orca_log" \
    || fail "what Orca said is not what each step must say"

close_and_expect_exit
# Qt 6.8 logs once that it knows no "window:destroy", which Orca 48 asks
# every program for, and Qt 6.11 that it has no "GetApplicationBusAddress",
# which later Orcas ask for; a plain Qt program logs both. It also complains
# of Qt's own message box: of text events as the box is made, and of the
# reader's questions after the box it destroyed, which it never tells the
# reader is gone. A plain Qt 6.8 window that opens one QMessageBox under
# Orca 48 logs the same: 5 text events and some 600 unknown paths. Nothing
# else may be logged.
if grep -a 'qt.accessibility' "$shots/app.log" | grep -v -F \
    -e 'Subscription string not handled: "Window:Destroy:"' \
    -e 'does not implement "GetApplicationBusAddress"' \
    -e 'Received text event for invalid interface.' \
    -e 'Could not find accessible on path'; then
    fail "Qt's accessibility complained (above)"
fi
e2e_end
