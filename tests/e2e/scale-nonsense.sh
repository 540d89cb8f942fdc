#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# QT_SCALE_FACTOR values that map nothing onto the screen, which Qt takes as
# given: zero, negative, not a number, infinite and a billionth. The program
# must sit idle, as a plain Qt program does, and not spin or end: each runs
# side by side on one Xvfb, and none may take more than a quarter of a core
# once started.
#
#   tests/e2e/scale-nonsense.sh PATH/TO/formsketch
set -euo pipefail

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "${BASH_SOURCE[0]}" "$@"

scales=(0 -3 nan inf 1e-9)
pids=()
for scale in "${scales[@]}"; do
    QT_SCALE_FACTOR=$scale "$exe" >"$shots/app-$scale.log" 2>&1 &
    pids+=($!)
    e2e_stop_at_exit $!
done

# Clock ticks of CPU the process has used, user and system.
cpu_ticks() { # pid
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# Started, under the sanitizers too, well within this.
sleep 4
declare -A before
for i in "${!scales[@]}"; do
    before[$i]=$(cpu_ticks "${pids[i]}" 2>/dev/null) || before[$i]=
done
sleep 2
ticks=$(getconf CLK_TCK)
for i in "${!scales[@]}"; do
    scale=${scales[i]}
    if ! kill -0 "${pids[i]}" 2>/dev/null || [[ -z ${before[$i]} ]]; then
        fail "at QT_SCALE_FACTOR=$scale the program ended; its output: $(cat "$shots/app-$scale.log")"
        continue
    fi
    used=$(($(cpu_ticks "${pids[i]}") - before[$i]))
    echo "e2e: QT_SCALE_FACTOR=$scale: $used of $((2 * ticks)) clock ticks in 2 s"
    ((used * 4 <= 2 * ticks)) || fail "at QT_SCALE_FACTOR=$scale the program spun: $used clock ticks in 2 s"
done
e2e_end
