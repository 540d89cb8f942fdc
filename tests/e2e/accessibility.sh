#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# The real program under Xvfb as a screen reader sees it over AT-SPI:
# accessibility.py reads the tree while it drives the program with xdotool
# (see there for what it checks); then the window is closed as a window
# manager would, and the program must exit with status 0.
#
#   tests/e2e/accessibility.sh PATH/TO/formsketch
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"
e2e_begin "$here/$(basename "$0")" "$@"

launcher=/usr/libexec/at-spi-bus-launcher
# Debian's python3, which has pyatspi, whatever python3 comes first on PATH.
python=/usr/bin/python3
if [[ ! -x $launcher ]] || ! "$python" -c 'import pyatspi' 2>/dev/null; then
    echo "e2e: FAIL: at-spi2-core or python3-pyatspi missing; install the test packages with: scripts/deps test" >&2
    exit 1
fi


# The accessibility bus on this session's bus; its registry is started on
# demand by D-Bus activation.
"$launcher" --launch-immediately >"$shots/at-spi-bus-launcher.log" 2>&1 &
e2e_stop_at_exit $!
for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The message box's button is looked up by its English name.
export LANG=C.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE
e2e_start_app

"$python" "$here/accessibility.py" "$app_pid" "$win_x" "$win_y" || fail "what AT-SPI shows is not what it should be"

close_and_expect_exit
e2e_end
