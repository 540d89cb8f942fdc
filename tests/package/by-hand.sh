#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# Runs docs/building.md's build-by-hand and install lines exactly as
# written, in a fresh copy of the source tree (its tracked files and any new
# ones not ignored, as a clean clone would have them), with DESTDIR pointing
# the install into a staging folder. Then checks that the program was built
# hardened. The copy is removed afterwards (kept, and printed, on failure).
# The packaging block is tests/package/deb.sh's.
#
#   tests/package/by-hand.sh
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
src=$(cd "$here/../.." && pwd)

for tool in git tar cmake hardening-check readelf; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "by-hand: FAIL: $tool not found; install the test packages with: scripts/deps test" >&2
        exit 1
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/formsketch-by-hand.XXXXXX")
failures=0
fail() {
    echo "by-hand: FAIL: $*" >&2
    failures=$((failures + 1))
}
ok() {
    echo "by-hand: ok   $*"
}
# shellcheck disable=SC2317  # called from the EXIT trap
finish() {
    local status=$?
    if ((status == 0 && failures == 0)); then
        rm -rf "$work"
    else
        echo "by-hand: the copy, its build and the staged install kept in $work" >&2
    fi
}
trap finish EXIT

# The guide's shell blocks that configure or install the by-hand build:
# each one that names `cmake -S . -B build` or `cmake --install build`.
mapfile -d '' blocks < <(awk '
    /^```sh$/ { inside = 1; text = ""; next }
    inside && /^```$/ {
        inside = 0
        if (text ~ /(^|\n)(cmake -S \. -B build|cmake --install build)/) printf "%s%c", text, 0
        next
    }
    inside { text = text $0 "\n" }' "$src/docs/building.md")
if ((${#blocks[@]} < 2)); then
    fail "docs/building.md has ${#blocks[@]} block(s) that build by hand or install, want the build and the install"
    exit 1
fi

# Copies the tree into folder $1.
copy_tree() { # folder
    mkdir "$1"
    # Listed files deleted but not yet committed are left out.
    git -C "$src" ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do
            if [[ -e $src/$file ]]; then printf '%s\0' "$file"; fi
        done | tar -C "$src" --null --files-from=- -cf - | tar -C "$1" -xf -
}

# --- the blocks as written ----------------------------------------------------

copy="$work/formsketch"
copy_tree "$copy"

export DESTDIR="$work/stage"
for block in "${blocks[@]}"; do
    echo "by-hand: running, in a fresh copy of the tree:"
    # shellcheck disable=SC2001  # every line of the block, indented
    sed 's/^/    /' <<<"${block%$'\n'}"
    if ! (cd "$copy" && bash -euo pipefail -c "$block") >>"$work/by-hand.log" 2>&1; then
        tail -n 30 "$work/by-hand.log" | sed 's/^/    /' >&2
        fail "docs/building.md's lines failed"
        exit 1
    fi
done
ok "docs/building.md's ${#blocks[@]} blocks ran as written"

staged="$DESTDIR/usr/local"
exe="$staged/bin/formsketch"
[[ -x $exe ]] || { fail "nothing installed at $exe"; exit 1; }

# The build a user makes by hand is the hardened one.
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$copy/build/CMakeCache.txt")
if ! "$here/hardening.sh" "$exe" "$compiler" | sed 's/^hardening: ok  /by-hand: ok   hardening-check:/'; then
    fail "hardening-check finds features missing in the installed program"
fi

if ((failures)); then
    echo "by-hand: $failures check(s) failed" >&2
    exit 1
fi
echo "by-hand: all checks passed"
