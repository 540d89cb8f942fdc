#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# Runs docs/building.md's build-by-hand, install and packaging lines exactly as
# written, in a fresh copy of the source tree (its tracked files and any new
# ones not ignored, as a clean clone would have them), with DESTDIR pointing
# the install into a staging folder. Then checks that the install holds the
# same files as the package, and that the program was built hardened.
# First, the packaging block runs in a copy of its own where what it needs
# from dpkg-dev and file is not on the PATH, and must stop at the configure,
# naming both packages, before anything is built. The copies are removed
# afterwards (kept, and printed, on failure).
#
#   tests/package/by-hand.sh
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
src=$(cd "$here/../.." && pwd)

for tool in git tar cmake cpack dpkg-deb hardening-check readelf; do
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

# The guide's shell blocks that configure, install or package the by-hand
# build: each one that names `cmake -S . -B build` or `cmake --install build`.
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

# --- the packaging block where its packages are missing ---------------------

packaging=
for block in "${blocks[@]}"; do
    [[ $block == *cpack* ]] && packaging=$block
done
if [[ -z $packaging ]]; then
    fail "docs/building.md has no block that runs cpack"
    exit 1
fi
# A PATH with everything the one here has but dpkg-dev's two programs and
# file: what a machine without those packages finds.
hidden="$work/path-without-dpkg-dev-and-file"
mkdir "$hidden"
IFS=: read -r -a path_folders <<<"$PATH"
for folder in "${path_folders[@]}"; do
    for program in "$folder"/*; do
        name=${program##*/}
        case $name in
            dpkg-buildflags | dpkg-shlibdeps | file) continue ;;
        esac
        [[ -x $program && ! -e $hidden/$name ]] && ln -s "$program" "$hidden/$name"
    done
done
copy_tree "$work/missing"
begun=$SECONDS
status=0
(cd "$work/missing" && PATH=$hidden bash -euo pipefail -c "$packaging") >"$work/missing.log" 2>&1 || status=$?
# CMake wraps its messages wherever it likes.
said=$(tr -s '\n ' '  ' <"$work/missing.log")
if ((status == 0)); then
    fail "the packaging block went through without dpkg-buildflags, dpkg-shlibdeps and file"
elif [[ $said != *"Configuring incomplete"* || $said != *"needs dpkg-buildflags, dpkg-shlibdeps, file, which"* ||
    $said != *"install Debian's dpkg-dev file with"* ]]; then
    sed 's/^/    /' "$work/missing.log" >&2
    fail "without dpkg-dev's programs and file the packaging block failed, but not at the configure naming both"
elif grep -q 'Building CXX' "$work/missing.log" || [[ -e $work/missing/build/formsketch ]]; then
    fail "without dpkg-dev's programs and file the packaging block built the program before it stopped"
else
    ok "without dpkg-dev's programs and file the packaging block stops at the configure after $((SECONDS - begun)) s, naming dpkg-dev and file, before building"
fi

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

# The install and the package are made from the same rules: the same files
# under their prefixes, but for the changelog, which only a package has.
shopt -s nullglob
debs=("$copy"/build/*.deb)
shopt -u nullglob
if ((${#debs[@]} == 1)); then
    (cd "$staged" && find . -type f | sort) >"$work/installed"
    dpkg-deb --fsys-tarfile "${debs[0]}" | tar -t | sed -n 's|^\./usr/|./|; /\/$/d; p' |
        grep -vx './share/doc/formsketch/changelog.gz' | sort >"$work/packaged"
    if diff -u "$work/installed" "$work/packaged" >"$work/files.diff"; then
        ok "the install and $(basename "${debs[0]}") hold the same $(wc -l <"$work/installed") files"
    else
        sed 's/^/    /' "$work/files.diff" >&2
        fail "the install (-) and the package (+) hold different files"
    fi
else
    fail "docs/building.md's packaging made ${#debs[@]} .deb files in build/, want one"
fi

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
