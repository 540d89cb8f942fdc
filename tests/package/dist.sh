#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# scripts/dist in a clone of HEAD: the tarball is named after project()'s
# version, holds every committed file under formsketch-VERSION/ and nothing
# else, comes out the same twice, and a tree with changes not committed is
# refused. The clone is removed afterwards (kept, and printed, on failure).
#
#   tests/package/dist.sh
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
src=$(cd "$here/../.." && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/formsketch-dist.XXXXXX")
failures=0
fail() {
    echo "dist: FAIL: $*" >&2
    failures=$((failures + 1))
}
ok() {
    echo "dist: ok   $*"
}
# shellcheck disable=SC2317  # called from the EXIT trap
finish() {
    local status=$?
    if ((status == 0 && failures == 0)); then
        rm -rf "$work"
    else
        echo "dist: the clone and its tarballs kept in $work" >&2
    fi
}
trap finish EXIT

git clone -q --no-local "$src" "$work/clone"
version=$(sed -n 's/^project(formsketch VERSION \([0-9][0-9.]*\) .*/\1/p' "$work/clone/CMakeLists.txt")
mkdir "$work/one" "$work/two"
"$work/clone/scripts/dist" "$work/one" >/dev/null
"$work/clone/scripts/dist" "$work/two" >/dev/null
tarball=formsketch-$version.tar.gz
if [[ ! -f $work/one/$tarball ]]; then
    fail "scripts/dist made no $tarball: $(ls "$work/one")"
    exit 1
fi
if cmp -s "$work/one/$tarball" "$work/two/$tarball"; then
    ok "$tarball comes out the same twice"
else
    fail "two runs of scripts/dist made different tarballs"
fi

tar -tzf "$work/one/$tarball" | sed -n "s|^formsketch-$version/||p" | grep -v '/$' | grep . | sort >"$work/packed"
git -C "$work/clone" ls-files | sort >"$work/committed"
if diff -u "$work/committed" "$work/packed" >"$work/files.diff"; then
    ok "$tarball holds the $(wc -l <"$work/committed") committed files under formsketch-$version/"
else
    sed 's/^/    /' "$work/files.diff" >&2
    fail "the tarball (+) and the commit (-) hold different files"
fi

echo "# a change not committed" >>"$work/clone/NEWS"
if "$work/clone/scripts/dist" "$work/one" >"$work/dirty.log" 2>&1; then
    fail "scripts/dist made a tarball from a tree with changes not committed"
elif grep -q 'changes not committed' "$work/dirty.log"; then
    ok "a tree with changes not committed is refused"
else
    fail "scripts/dist failed on a changed tree, but not for that: $(cat "$work/dirty.log")"
fi

if ((failures)); then
    echo "dist: $failures check(s) failed" >&2
    exit 1
fi
echo "dist: all checks passed"
