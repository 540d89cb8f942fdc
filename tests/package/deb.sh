#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# Runs docs/building.md's packaging block as written in two fresh copies of
# the source tree at different paths (its tracked files and any new ones not
# ignored, as a clean clone would have them), under Debian's usual umask
# for a user, and checks what dpkg-buildpackage made the way a user's
# system and the archive's own checks would see it: the two builds are
# byte for byte the same; the packages carry the version of the release
# they were built on; apt can resolve their dependencies, which name the
# package of every library the program links; lintian finds nothing to
# say; the program has every hardening feature; the package holds
# everything a desktop needs to list and show the program, its licence and
# its changelogs; the program it unpacks starts, shows Form1 and exits
# cleanly when that window is closed; and the autopkgtest's command passes
# against it. Nothing is installed: apt only simulates, and the package is
# unpacked into a temporary folder that is removed afterwards (kept, and
# printed, on failure).
#
#   tests/package/deb.sh
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
src=$(cd "$here/../.." && pwd)

if [[ -z ${FORMSKETCH_DEB_INSIDE:-} ]]; then
    FORMSKETCH_DEB_INSIDE=1 exec "$src/scripts/xvfb-session" "$here/$(basename "$0")"
fi

for tool in git tar cmake c++ dpkg dpkg-buildpackage dpkg-deb dpkg-parsechangelog apt-get file gzip \
    groff man mandoc lintian hardening-check readelf ldd desktop-file-validate appstreamcli \
    xdotool xprop timeout python3; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "deb: FAIL: $tool not found; install the test packages with: scripts/deps test" >&2
        exit 1
    fi
done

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
        echo "deb: packages, unpacked tree and logs kept in $work" >&2
    fi
}
trap finish EXIT

# --- build it twice --------------------------------------------------------------

# The guide's shell block that runs dpkg-buildpackage.
packaging=$(awk '
    /^```sh$/ { inside = 1; text = ""; next }
    inside && /^```$/ { inside = 0; if (text ~ /dpkg-buildpackage/) { printf "%s", text; exit } next }
    inside { text = text $0 "\n" }' "$src/docs/building.md")
if [[ -z $packaging ]]; then
    fail "docs/building.md has no block that runs dpkg-buildpackage"
    exit 1
fi
echo "deb: running, in two fresh copies of the tree:"
# shellcheck disable=SC2001  # every line of the block, indented
sed 's/^/    /' <<<"${packaging%$'\n'}"

# Copies the tree into folder $1.
copy_tree() { # folder
    mkdir -p "$1"
    # Listed files deleted but not yet committed are left out.
    git -C "$src" ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do
            if [[ -e $src/$file ]]; then printf '%s\0' "$file"; fi
        done | tar -C "$src" --null --files-from=- -cf - | tar -C "$1" -xf -
}
# One after the other: each build already runs a compiler on every core,
# and two side by side would hold twice the memory. The second copy sits
# deeper, so a path that leaked into the packages shows as a difference.
begun=$SECONDS
for build in first second/elsewhere; do
    copy_tree "$work/$build/formsketch"
    if ! (cd "$work/$build/formsketch" && umask 0002 && bash -euo pipefail -c "$packaging") >"$work/${build%%/*}.log" 2>&1; then
        tail -n 30 "$work/${build%%/*}.log" | sed 's/^/    /' >&2
        fail "docs/building.md's packaging block failed in the $build copy"
        exit 1
    fi
done
ok "the packaging block built both copies, one after the other, in $((SECONDS - begun)) s"

upstream=$(sed -n 's/^project(formsketch VERSION \([0-9][0-9.]*\) .*/\1/p' "$src/CMakeLists.txt")
source_version=$(dpkg-parsechangelog --file "$src/debian/changelog" --show-field Version)
[[ ${source_version%-*} == "$upstream" ]] ||
    fail "debian/changelog's latest version is $source_version, but CMakeLists.txt's project() says $upstream"
news_date=$(sed -n "s/^formsketch $upstream (\\([0-9-]*\\))\$/\\1/p" "$src/NEWS")
[[ -n $news_date ]] || fail "NEWS has no entry for $upstream"
# Built on Debian 12 or 13, the packages say which: ~deb12u1, ~deb13u1.
release=$(. /etc/os-release && echo "${VERSION_ID:-}")
version=$source_version${release:+~deb${release}u1}
arch=$(dpkg --print-architecture)
deb=$work/first/formsketch_${version}_${arch}.deb
dbgsym=$work/first/formsketch-dbgsym_${version}_${arch}.deb
for package in "$deb" "$dbgsym"; do
    if [[ ! -f $package ]]; then
        fail "no $(basename "$package"); dpkg-buildpackage made: $(cd "$work/first" && echo ./*.deb)"
        exit 1
    fi
    if cmp -s "$package" "$work/second/elsewhere/${package#"$work/first/"}"; then
        ok "$(basename "$package") is the same, byte for byte, from both copies"
    else
        fail "$(basename "$package") differs between the two copies"
    fi
done
echo "deb: built $(basename "$deb") and $(basename "$dbgsym")"

field() { dpkg-deb --field "$deb" "$1"; }
depends=$(field Depends)
echo "deb: Depends: $depends"

[[ $(field Package) == formsketch ]] || fail "Package is \"$(field Package)\", want formsketch"
[[ $(field Version) == "$version" ]] || fail "Version is \"$(field Version)\", want $version"
[[ $(field Architecture) == "$arch" ]] || fail "Architecture is \"$(field Architecture)\", want $arch"
[[ $(field Section) == devel ]] || fail "Section is \"$(field Section)\", want devel"
[[ $(dpkg-deb --field "$dbgsym" Depends) == "formsketch (= $version)" ]] ||
    fail "the debug symbols' Depends is \"$(dpkg-deb --field "$dbgsym" Depends)\", want formsketch (= $version)"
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
[[ $(field Recommends) == "qt6-translations-l10n, qt6-wayland" ]] ||
    fail "Recommends is \"$(field Recommends)\", want qt6-wayland, the platform plugin a Wayland desktop needs, and qt6-translations-l10n, Qt's texts in the user's language"

# The debug symbols are those of the program that was packaged.
build_id=$(readelf --notes "$work/first/formsketch/debian/formsketch/usr/bin/formsketch" 2>/dev/null |
    sed -n 's/^ *Build ID: //p')
dbgsym_files=$(dpkg-deb --contents "$dbgsym")
if [[ -n $build_id ]] && grep -q "/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug\$" <<<"$dbgsym_files"; then
    ok "the debug symbols package holds the program's, build id $build_id"
else
    fail "the debug symbols package has no file for the program's build id \"$build_id\""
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
    if grep -Fxq "${package%:*}" <<<"$depends_names"; then
        ok "Depends names ${package%:*}, which holds $soname"
    else
        fail "Depends does not name ${package%:*}, which holds $soname"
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
usr/share/doc/formsketch/changelog.Debian.gz          gzip compressed data, max compression*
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
    grep -q "<release version=\"$upstream\" date=\"$news_date\">" "$metainfo" ||
        fail "the metainfo has no release $upstream dated $news_date, as NEWS has it"
    grep -A3 "<release version=\"$upstream\"" "$metainfo" | grep -q '<p>[^<]' ||
        fail "the metainfo's release $upstream has no description"
    # The screenshots of docs/, each at the release's tag.
    for shot in screenshot.png screenshot-message.png; do
        [[ -f $src/docs/$shot ]] || fail "docs/ has no $shot"
        grep -q "<image type=\"source\"[^>]*>https://[^<]*/v$upstream/docs/$shot</image>" "$metainfo" ||
            fail "the metainfo does not show docs/$shot at the tag v$upstream"
    done
fi

# What a distributor's homepage makes of the metainfo: the validator has
# nothing left to say.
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
    grep -q "^\.TH FORMSKETCH 1 $news_date \"formsketch $upstream\" " "$work/formsketch.1" ||
        fail "the man page's .TH line does not carry NEWS's date $news_date and version $upstream"
fi

doc="$root/usr/share/doc/formsketch"
if [[ -f $doc/changelog.gz ]]; then
    gzip -dc "$doc/changelog.gz" | cmp -s - "$src/NEWS" || fail "the package's changelog.gz is not NEWS"
fi
if [[ -f $doc/changelog.Debian.gz ]]; then
    gzip -dc "$doc/changelog.Debian.gz" >"$work/changelog.Debian"
    got=$(dpkg-parsechangelog --file "$work/changelog.Debian" --show-field Version)
    [[ $got == "$source_version" ]] || fail "changelog.Debian's latest version is $got, want $source_version"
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

# Every tag lintian has, experimental and pedantic ones included, on what
# dpkg-buildpackage made; its "N:" lines only explain the tags. One warning
# is let through where it cannot be helped: lintian runs `appstreamcli
# validate-tree`, for which AppStream 1.0 counts a missing homepage as a
# warning; where that is all it finds and the project has no homepage,
# lintian's warning says no more than that.
changes=$(cd "$work/first" && echo ./formsketch_*_"$arch".changes)
lintian -EvIL +pedantic "$work/first/$changes" >"$work/lintian.log" 2>&1 || true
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
if ! "$here/hardening.sh" "$exe" c++ | sed 's/^hardening: ok  /deb: ok   hardening-check:/'; then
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

# The autopkgtest's command, from the source tree, finds the unpacked
# program first on the PATH where autopkgtest finds the installed one.
test_command=$(sed -n 's/^Test-Command: //p' "$src/debian/tests/control")
if [[ -z $test_command ]]; then
    fail "debian/tests/control has no Test-Command"
elif (cd "$src" && PATH="$root/usr/bin:$PATH" bash -c "$test_command") >"$work/autopkgtest.log" 2>&1; then
    ok "the autopkgtest's command passes against the unpacked program: $test_command"
else
    sed 's/^/    /' "$work/autopkgtest.log" >&2
    fail "the autopkgtest's command failed against the unpacked program: $test_command"
fi

if ((failures)); then
    echo "deb: $failures check(s) failed" >&2
    exit 1
fi
echo "deb: all checks passed"
