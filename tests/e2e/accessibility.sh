#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# The real program under Xvfb as a screen reader sees it over AT-SPI: a
# script reads the tree while it drives the program with xdotool (see
# there for what it checks), accessibility.py unless another is named:
# keyboard.py does the whole task with keys alone. Then the window is
# closed as a window manager would, and the program must exit with status 0.
#
#   tests/e2e/accessibility.sh PATH/TO/formsketch [SCRIPT.py]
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

# Keys go where the X server's focus is.
xdotool windowfocus --sync "$wid"
script=${2:-accessibility.py}
"$e2e_atspi_python" "$here/$script" "$app_pid" "$win_x" "$win_y" || fail "what AT-SPI shows under $script is not what it should be"

close_and_expect_exit
e2e_end
