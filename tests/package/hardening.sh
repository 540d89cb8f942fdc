#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# Checks with hardening-check that a program has every hardening feature the
# system it was built on can give it. Prints a line for each feature; exits
# 1 if any is missing.
#
#   tests/package/hardening.sh PROGRAM COMPILER
#
# Control-flow marking (x86's IBT and SHSTK, Arm's BTI and PAC) holds only
# where every linked object has it, the C library's start-up code too; where
# COMPILER's start-up code lacks it, no program built here can have it.
# Stack-clash probes show only in functions whose frames are large enough
# to need them, so "unknown" is the most it can say of a program with none.
set -euo pipefail

exe=${1:?usage: $0 PROGRAM COMPILER}
compiler=${2:?usage: $0 PROGRAM COMPILER}

start_notes=$(readelf --notes "$("$compiler" -print-file-name=Scrt1.o)")
declare -A start_marking=(
    ["Control flow integrity"]="x86 feature: IBT, SHSTK"
    ["Branch Protection"]="AArch64 feature: BTI, PAC"
)
report=$(hardening-check "$exe" 2>&1) || true

failures=0
while IFS=: read -r feature verdict; do
    feature=${feature# }
    verdict=${verdict# }
    case $feature:$verdict in
        *:yes* | "Stack clash protection:unknown"*) echo "hardening: ok   $feature: $verdict" ;;
        "Control flow integrity:"* | "Branch Protection:"*)
            if grep -q "${start_marking[$feature]}" <<<"$start_notes"; then
                echo "hardening: FAIL: $feature: $verdict" >&2
                failures=$((failures + 1))
            else
                echo "hardening: ok   $feature: ruled out here, the C library's start-up code is not marked"
            fi
            ;;
        *)
            echo "hardening: FAIL: $feature: $verdict" >&2
            failures=$((failures + 1))
            ;;
    esac
done < <(sed -n 's/^\( [^:]*\): \(.*\)/\1:\2/p' <<<"$report")

# The five every Debian release has checked, in case one goes unreported.
for feature in "Position Independent Executable" "Stack protected" "Fortify Source functions" \
    "Read-only relocations" "Immediate binding"; do
    if ! grep -q "^ $feature: " <<<"$report"; then
        echo "hardening: FAIL: hardening-check said nothing of $feature: $report" >&2
        failures=$((failures + 1))
    fi
done
((failures == 0))
