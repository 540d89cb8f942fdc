#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# Makes the .deb from an already-built tree and checks it the way a user's
# system and the archive's own checks would see it: apt can resolve its
# dependencies, which name the package of every library the program links;
# lintian finds nothing to say; the program has every hardening feature; it
# holds everything a desktop needs to list and show the program, its licence
# and its changelog; and the program it unpacks starts, shows Form1 and
# exits cleanly when that window is closed. Nothing is installed: apt only
# simulates, and the package is unpacked into a temporary folder that is
# removed afterwards (kept, and printed, on failure).
#
#   tests/package/deb.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "$build" && pwd)

if [[ -z ${FORMSKETCH_DEB_INSIDE:-} ]]; then
    FORMSKETCH_DEB_INSIDE=1 exec "$here/../../scripts/xvfb-session" "$here/$(basename "$0")" "$build"
fi

for tool in cpack cmake dpkg dpkg-deb dpkg-shlibdeps dpkg-parsechangelog apt-get file gzip \
    groff man mandoc lintian hardening-check readelf ldd desktop-file-validate appstreamcli \
    xdotool xprop timeout python3; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "deb: FAIL: $tool not found; install the test packages with: scripts/deps test" >&2
        exit 1
    fi
done
if [[ ! -f $build/CPackConfig.cmake ]]; then
    echo "deb: FAIL: $build/CPackConfig.cmake not found; configure and build there first" >&2
    exit 1
fi

# For close_window, the request a window manager sends on a click on close.
# shellcheck source=tests/e2e/lib.sh
source "$here/../e2e/lib.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/formsketch-deb.XXXXXX")
app_pid=
failures=0

fail() {
    echo "deb: FAIL: $*" >&2
    failures=$((failures + 1))
}
ok() {
    echo "deb: ok   $*"
}

# shellcheck disable=SC2317  # called from the EXIT trap
finish() {
    local status=$?
    if [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    if ((status == 0 && failures == 0)); then
        rm -rf "$work"
    else
        echo "deb: package, unpacked tree and logs kept in $work" >&2
    fi
}
trap finish EXIT

# --- make the package ---------------------------------------------------------

# The project has no address of its own, so a packager names themselves; a
# name in the domain kept for examples stands in for one.
maintainer="formsketch package test <package-test@example.org>"
# -B keeps cpack's staging out of the build tree. Under Debian's usual
# umask for a user, whoever runs the test: the package's modes must not
# follow the builder's.
if ! (umask 0002 && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" \
    -D CPACK_DEBIAN_PACKAGE_MAINTAINER="$maintainer") >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack -G DEB failed"
    exit 1
fi
shopt -s nullglob
debs=("$work"/out/*.deb)
shopt -u nullglob
if ((${#debs[@]} != 1)); then
    fail "cpack made ${#debs[@]} .deb files, want exactly one: ${debs[*]:-none}"
    exit 1
fi
deb=${debs[0]}

field() { dpkg-deb --field "$deb" "$1"; }
version=$(field Version)
arch=$(dpkg --print-architecture)
depends=$(field Depends)
echo "deb: built $(basename "$deb")"
echo "deb: Depends: $depends"

[[ $(basename "$deb") == "formsketch_${version}_${arch}.deb" ]] ||
    fail "file is named $(basename "$deb"), want formsketch_${version}_${arch}.deb"
[[ $(field Package) == formsketch ]] || fail "Package is \"$(field Package)\", want formsketch"
[[ $(field Architecture) == "$arch" ]] || fail "Architecture is \"$(field Architecture)\", want $arch"
[[ $(field Section) == devel ]] || fail "Section is \"$(field Section)\", want devel"
[[ $(field Maintainer) == "$maintainer" ]] ||
    fail "Maintainer is \"$(field Maintainer)\", want \"$maintainer\""
depends_names=$(sed 's/([^)]*)//g; s/ //g; s/[,|]/\n/g' <<<"$depends")
# A font that draws Hangul, as alternatives among the archive's Korean
# fonts: Noto CJK first, any other already installed will do. Each must be
# a package this release of Debian has.
korean_fonts="fonts-noto-cjk | fonts-nanum | fonts-unfonts-core | fonts-baekmuk"
if grep -Fxq "$korean_fonts" <<<"${depends//, /$'\n'}"; then
    ok "Depends asks for one Korean font: $korean_fonts"
else
    fail "Depends has no \"$korean_fonts\": $depends"
fi
for font in ${korean_fonts//|/}; do
    [[ -n $(apt-cache show --no-all-versions "$font" 2>/dev/null) ]] ||
        fail "Depends names $font, which apt does not know"
done
grep -Fxq qt6-translations-l10n <<<"$depends_names" &&
    fail "Depends names qt6-translations-l10n, which Qt's own library only recommends"

# A build that took no hardening flags without being told to (configured
# before dpkg-dev was there, say) is refused, not packaged as it is.
if cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/unhardened" \
    -D CPACK_DEBIAN_PACKAGE_MAINTAINER="$maintainer" -D CPACK_FORMSKETCH_HARDENED=OFF \
    >"$work/unhardened.log" 2>&1; then
    fail "cpack packaged a build without hardening flags that was not configured FORMSKETCH_HARDENING=OFF"
elif ! grep -q 'This build has no hardening flags' "$work/unhardened.log"; then
    sed 's/^/    /' "$work/unhardened.log" >&2
    fail "cpack refused the build without hardening flags, but not for that"
else
    ok "cpack refuses a build without hardening flags unless FORMSKETCH_HARDENING=OFF asked for that"
fi

# Folders and the program 0755, every other file 0644, as the archive's
# own tools leave them.
bad_modes=$(dpkg-deb --fsys-tarfile "$deb" | tar -tv | awk '
    { want = "-rw-r--r--" }
    $1 ~ /^d/ { want = "drwxr-xr-x" }
    $NF ~ /^\.\/usr\/bin\/[^\/]+$/ { want = "-rwxr-xr-x" }
    $1 != want { print "    " $NF " is " $1 ", want " want }')
if [[ -z $bad_modes ]]; then
    ok "every folder and the program are 0755, every other file 0644, built under umask 0002"
else
    fail "built under umask 0002, the package holds other modes than the archive's:"$'\n'"$bad_modes"
fi
[[ $(field Recommends) == "qt6-wayland, qt6-translations-l10n" ]] ||
    fail "Recommends is \"$(field Recommends)\", want qt6-wayland, the platform plugin a Wayland desktop needs, and qt6-translations-l10n, Qt's texts in the user's language"

# --- apt could install it -------------------------------------------------------

# --simulate resolves against what this machine has and knows of, and needs
# no root; a missing or unknown dependency makes it fail.
if apt-get install --simulate --quiet "$deb" >"$work/apt.log" 2>&1 &&
    grep -q '^Inst formsketch ' "$work/apt.log"; then
    ok "apt-get install --simulate resolves the package"
else
    sed 's/^/    /' "$work/apt.log" >&2
    fail "apt-get install --simulate did not resolve the package"
fi

# --- what it holds --------------------------------------------------------------

root="$work/root"
dpkg-deb --extract "$deb" "$root"
exe="$root/usr/bin/formsketch"

# Prints the package that holds PATH, under any of the names a merged /usr
# gives it.
owner_of() {
    local candidate
    for candidate in "$1" "$(realpath "$1")" "${1#/usr}"; do
        if dpkg-query --search "$candidate" >"$work/owner" 2>/dev/null; then
            sed -n '1s/:.*//p' "$work/owner"
            return
        fi
    done
}
# The rest of Depends is dpkg-shlibdeps' reading of what the program links.
# Whatever a release calls the package of a library (Debian 13 renamed
# Qt's core to libqt6core6t64), the one that holds the library here must be
# named: without it apt would install the program with no Qt at all.
qt_core_package=
while read -r soname path; do
    package=$(owner_of "$path")
    if [[ -z $package ]]; then
        fail "no installed package holds $path, which the program links ($soname)"
        continue
    fi
    [[ $soname == libQt6Core.so.* ]] && qt_core_package=$package
    if grep -Fxq "$package" <<<"$depends_names"; then
        ok "Depends names $package, which holds $soname"
    else
        fail "Depends does not name $package, which holds $soname"
    fi
done < <(awk 'NR == FNR { needed[$0]; next } $2 == "=>" && ($1 in needed) { print $1, $3 }' \
    <(readelf --dynamic "$exe" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p') <(ldd "$exe"))
[[ -n $qt_core_package ]] || fail "the program does not link Qt's core library"

# path, then a pattern for what file(1) must say about it.
while read -r path kind; do
    if [[ ! -f $root/$path ]]; then
        fail "the package has no $path"
    else
        said=$(file --brief "$root/$path")
        # shellcheck disable=SC2053  # $kind is a pattern on purpose
        if [[ $said == $kind ]]; then
            ok "$path: $kind"
        else
            fail "$path is \"$said\", want $kind"
        fi
    fi
done <<'TABLE'
usr/bin/formsketch                                    ELF*executable*
usr/share/applications/io.github.formsketch.desktop   *text*
usr/share/metainfo/io.github.formsketch.metainfo.xml  XML*document*
usr/share/man/man1/formsketch.1.gz                    gzip compressed data*
usr/share/doc/formsketch/copyright                    *text*
usr/share/doc/formsketch/changelog.gz                 gzip compressed data, max compression*
usr/share/icons/hicolor/scalable/apps/formsketch.svg  SVG Scalable Vector Graphics image*
usr/share/icons/hicolor/16x16/apps/formsketch.png     PNG image data, 16 x 16,*
usr/share/icons/hicolor/32x32/apps/formsketch.png     PNG image data, 32 x 32,*
usr/share/icons/hicolor/48x48/apps/formsketch.png     PNG image data, 48 x 48,*
usr/share/icons/hicolor/64x64/apps/formsketch.png     PNG image data, 64 x 64,*
usr/share/icons/hicolor/128x128/apps/formsketch.png   PNG image data, 128 x 128,*
usr/share/icons/hicolor/256x256/apps/formsketch.png   PNG image data, 256 x 256,*
TABLE

# One id for the desktop file, the metainfo and, checked on Wayland below,
# the app_id of the program's windows.
app_id=io.github.formsketch
desktop="$root/usr/share/applications/$app_id.desktop"
metainfo="$root/usr/share/metainfo/io.github.formsketch.metainfo.xml"
man="$root/usr/share/man/man1/formsketch.1.gz"

if [[ -f $desktop ]]; then
    if out=$(desktop-file-validate "$desktop" 2>&1) && [[ -z $out ]]; then
        ok "desktop-file-validate: no complaints"
    else
        fail "desktop-file-validate: ${out:-failed}"
    fi
    # The keys a menu uses to start the program and find its icon must name
    # what the package ships; StartupWMClass is what X11 shells match the
    # window against, checked against the running window below.
    while IFS='=' read -r key want; do
        got=$(sed -n "s/^$key=//p" "$desktop")
        [[ $got == "$want" ]] || fail "the desktop file has $key=$got, want $key=$want"
    done <<'EOF'
Name=formsketch
Exec=formsketch
Icon=formsketch
Type=Application
StartupWMClass=formsketch
StartupNotify=true
EOF
    # A Korean desktop, the language of the program's own texts, lists it
    # in Korean.
    for key in 'Name[ko]' 'GenericName[ko]' 'Comment[ko]'; do
        awk -F= -v key="$key" '$1 == key && $2 != "" { found = 1 } END { exit !found }' "$desktop" ||
            fail "the desktop file has no $key"
    done
fi

# Validates a metainfo file strictly. Two messages are let through, each
# only where it cannot be helped: url-homepage-missing when the file names
# no homepage (the project has none; a distributor sets FORMSKETCH_HOMEPAGE),
# and, before AppStream 1.0, "unknown-tag developer" for the 1.0 form of
# the developer that the older validator does not know yet.
validate_metainfo() {
    local file=$1 label=$2 out message allowed
    if out=$(appstreamcli validate --no-net --strict --no-color "$file" 2>&1); then
        ok "$label: appstreamcli validate --strict: $(tail -n1 <<<"$out")"
        return
    fi
    allowed=()
    grep -q '<url type="homepage">' "$file" || allowed+=("url-homepage-missing")
    dpkg --compare-versions "$appstream_version" lt 1.0 && allowed+=("unknown-tag developer")
    local -a unexpected=()
    while read -r message; do
        printf '%s\n' "${allowed[@]}" | grep -Fxq -- "$message" || unexpected+=("$message")
    done < <(sed -n 's/^[EWIP]: [^:]*:[^:]*: //p' <<<"$out")
    if ((${#unexpected[@]})) || ! grep -q '^[EWIP]: ' <<<"$out"; then
        fail "$label: appstreamcli validate --strict: $out"
    else
        ok "$label: appstreamcli validate --strict says only what is allowed here: $(sed -n 's/^[EWIP]: [^:]*:[^:]*: //p' <<<"$out" | paste -sd ';')"
    fi
}
appstream_version=$(appstreamcli --version | sed -n 's/^AppStream version: //p')

if [[ -f $metainfo ]]; then
    validate_metainfo "$metainfo" "the package's metainfo"
    for tag in name summary; do
        grep -q "<$tag xml:lang=\"ko\">[^<]" "$metainfo" || fail "the metainfo has no Korean $tag"
    done
    grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $app_id.desktop"
    grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\}\"/>" "$metainfo" ||
        fail "the metainfo has no dated release of version $version"
fi

# What a distributor's homepage makes of the metainfo: the validator has
# nothing left to say.
src=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
if cmake -S "$src" -B "$work/homepage" -DBUILD_TESTING=OFF -DFORMSKETCH_HOMEPAGE='https://example.org/formsketch?a&b' \
    >"$work/homepage.log" 2>&1; then
    validate_metainfo "$work/homepage/io.github.formsketch.metainfo.xml" "the metainfo with FORMSKETCH_HOMEPAGE set"
else
    sed 's/^/    /' "$work/homepage.log" >&2
    fail "configuring with FORMSKETCH_HOMEPAGE failed"
fi

if [[ -f $man ]]; then
    gzip -dc "$man" >"$work/formsketch.1"
    # groff's -ww turns on every warning; -z renders to nowhere. mandoc
    # writes its findings to standard output, the others to standard error.
    while read -r label command; do
        if out=$(bash -c "$command" _ "$work/formsketch.1" 2>&1) && [[ -z $out ]]; then
            ok "the man page passes $label"
        else
            fail "the man page does not pass $label: ${out:-it failed}"
        fi
    done <<'EOF'
groff-ww      groff -man -Tutf8 -ww -z "$1"
mandoc-Tlint  mandoc -Tlint "$1"
man-warnings  man --warnings -l "$1" >/dev/null
EOF
    th_date=$(sed -n 's/^\.TH FORMSKETCH 1 \([0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\}\) "formsketch '"$version"'" .*/\1/p' "$work/formsketch.1")
    if [[ -z $th_date ]]; then
        fail "the man page's .TH line does not carry a full date and version $version"
    elif [[ -f $metainfo ]] && ! grep -q "<release version=\"$version\" date=\"$th_date\"/>" "$metainfo"; then
        fail "the man page is dated $th_date, the metainfo's release of $version is not"
    fi
fi

doc="$root/usr/share/doc/formsketch"
if [[ -f $doc/changelog.gz ]]; then
    gzip -dc "$doc/changelog.gz" >"$work/changelog"
    got=$(dpkg-parsechangelog --file "$work/changelog" --show-field Version)
    [[ $got == "$version" ]] || fail "the changelog's latest version is $got, want $version"
    got=$(dpkg-parsechangelog --file "$work/changelog" --show-field Maintainer)
    [[ $got == "$maintainer" ]] || fail "the changelog's latest entry is signed \"$got\", want \"$maintainer\""
    ok "the changelog's latest entry is version $version, signed by the maintainer given to cpack"
fi
if [[ -f $doc/copyright ]]; then
    head -n1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "the copyright file is not in Debian's machine-readable format"
    # The licence's own paragraph, its one-space indent and " ." taken away,
    # is LICENSE word for word.
    awk '/^License: Expat$/ { start = NR } { line[NR] = $0 } END { for (i = start + 1; i <= NR; i++) print line[i] }' \
        "$doc/copyright" | sed 's/^ //; s/^\.$//' >"$work/license"
    if diff -u "$src/LICENSE" "$work/license" >"$work/license.diff"; then
        ok "the copyright file holds the LICENSE text"
    else
        sed 's/^/    /' "$work/license.diff" >&2
        fail "the copyright file's licence differs from LICENSE"
    fi
fi

# --- the archive's own checks ----------------------------------------------------

# Every tag lintian has, experimental and pedantic ones included; its
# "N:" lines only explain the tags. One warning is let through where it cannot be
# helped: lintian runs `appstreamcli validate-tree`, for which AppStream 1.0
# counts a missing homepage as a warning; where that is all it finds and
# the project has no homepage, lintian's warning says no more than that.
lintian -EvIL +pedantic "$deb" >"$work/lintian.log" 2>&1 || true
lintian_label="lintian -EvIL +pedantic $(lintian --version | sed 's/^Lintian v//')"
allowed_tag=
if ! grep -q '<url type="homepage">' "$metainfo" &&
    ! appstreamcli validate-tree --no-net --no-color "$root" >"$work/validate-tree.log" 2>&1 &&
    [[ $(sed -n 's/^ *[EWIP]: [^:]*:[^:]*: //p' "$work/validate-tree.log") == url-homepage-missing ]]; then
    allowed_tag="W: formsketch: appstream-metadata-validation-failed"
fi
# And one info tag: lintian counts only some of the C library's functions
# as ones to fortify (not memcpy or memset, say), and the one of those the
# program calls, a fread into a buffer of known size, the compiler checks
# once and for all, so lintian sees nothing fortified; hardening-check
# below counts every fortified call and is what checks fortify.
# Lintian 2.143 (Debian unstable) counts that tag among its experimental ones.
allowed_info="formsketch: hardening-no-fortify-functions [usr/bin/formsketch]"
tags=$(grep -E '^[EWIPXO]: ' "$work/lintian.log" || true)
unexpected_tags=$(grep -vxF -e "I: $allowed_info" -e "X: $allowed_info" \
    ${allowed_tag:+-e "$allowed_tag Problems reported by \"appstreamcli validate-tree\"."} <<<"$tags" || true)
if [[ -n $unexpected_tags ]]; then
    fail "$lintian_label: $tags"
elif grep -q '^[^N]' <(grep -v -e '^running with root privileges' -e '^[EWIPXO]: ' "$work/lintian.log"); then
    fail "lintian did not run: $(cat "$work/lintian.log")"
elif [[ -n $tags ]]; then
    ok "$lintian_label: only what is allowed here: $(tr '\n' ';' <<<"$tags")"
else
    ok "$lintian_label: no tags"
fi

# Every hardening feature this system can give a program.
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
if ! "$here/hardening.sh" "$exe" "$compiler" | sed 's/^hardening: ok  /deb: ok   hardening-check:/'; then
    fail "hardening-check finds features missing in the packaged program"
fi

# --- the unpacked program runs --------------------------------------------------

[[ -x $exe ]] || { fail "$exe is not an executable"; exit 1; }

# Started and checked (title, place, size) as the end-to-end tests do it.
shots=$work
e2e_start_app
ok "the unpacked program shows window $wid named \"$(xdotool getwindowname "$wid")\""

props=$(xprop -id "$wid" -notype _NET_WM_PID WM_CLASS)
[[ $props == *"_NET_WM_PID = $app_pid"* ]] ||
    fail "window $wid does not belong to the unpacked program (pid $app_pid): $props"
[[ $props == *'WM_CLASS = "formsketch", "formsketch"'* ]] ||
    fail "the window's WM_CLASS does not match $app_id.desktop: $props"

before=$failures
close_and_expect_exit
if ((failures == before)); then
    ok "the unpacked program exited with status 0 once its window closed"
else
    sed 's/^/    /' "$work/app.log" >&2
fi

# The same program as a Wayland client: its windows' app_id is the id.
if FORMSKETCH_E2E_APP_ID=$app_id "$here/../e2e/wayland.sh" "$exe" >"$work/wayland.log" 2>&1; then
    ok "on Wayland the unpacked program's windows have the app_id $app_id"
else
    sed 's/^/    /' "$work/wayland.log" >&2
    fail "the unpacked program on Wayland: tests/e2e/wayland.sh failed"
fi

if ((failures)); then
    echo "deb: $failures check(s) failed" >&2
    exit 1
fi
echo "deb: all checks passed"
