#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# The program's whole task with the keyboard alone, as a screen reader
# sees it over AT-SPI: keyboard.py places each kind with the bounds it
# chooses, moves and sizes controls, puts them back with Escape, goes to
# Use mode and clicks the placed button, all with xdotool's keys (see
# there for what it checks); then the window is closed as a window manager
# would, and the program must exit with status 0.
#
#   tests/e2e/keyboard.sh PATH/TO/formsketch
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"
e2e_begin "$here/$(basename "$0")" "$@"

start_accessibility_bus
# The message box's button is looked up by its English name.
export LANG=C.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE
e2e_start_app
xdotool windowfocus --sync "$wid"

"$e2e_atspi_python" "$here/keyboard.py" "$app_pid" "$win_x" "$win_y" || fail "the task could not be done from the keyboard"

close_and_expect_exit
e2e_end
