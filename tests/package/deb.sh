#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# Makes the .deb from an already-built tree and checks it the way a user's
# system would see it: apt can resolve its dependencies, it holds everything
# a desktop needs to list and show the program, and the program it unpacks
# starts, shows Form1 and exits cleanly when that window is closed. Nothing
# is installed: apt only simulates, and the package is unpacked into a
# temporary folder that is removed afterwards (kept, and printed, on failure).
#
#   tests/package/deb.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "$build" && pwd)

if [[ -z ${FORMSKETCH_DEB_INSIDE:-} ]]; then
    FORMSKETCH_DEB_INSIDE=1 exec "$here/../../scripts/xvfb-session" "$here/$(basename "$0")" "$build"
fi

for tool in cpack dpkg dpkg-deb dpkg-shlibdeps apt-get file gzip groff \
    desktop-file-validate appstreamcli xdotool xprop timeout python3; do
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

# -B keeps cpack's staging out of the build tree.
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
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
[[ $(field Maintainer) == "formsketch contributors" ]] ||
    fail "Maintainer is \"$(field Maintainer)\", want \"formsketch contributors\""
# Two packages named outright (the fonts and Qt's translations), the rest
# found by dpkg-shlibdeps from what the program links: without them apt
# would install it with no Qt at all.
depends_names=$(sed 's/([^)]*)//g; s/ //g; s/[,|]/\n/g' <<<"$depends")
for need in fonts-noto-cjk qt6-translations-l10n libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -Fxq "$need" <<<"$depends_names" || fail "Depends does not name $need"
done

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
usr/share/applications/formsketch.desktop             *text*
usr/share/metainfo/io.github.formsketch.metainfo.xml  XML*document*
usr/share/man/man1/formsketch.1.gz                    gzip compressed data*
usr/share/icons/hicolor/scalable/apps/formsketch.svg  SVG Scalable Vector Graphics image*
usr/share/icons/hicolor/16x16/apps/formsketch.png     PNG image data, 16 x 16,*
usr/share/icons/hicolor/32x32/apps/formsketch.png     PNG image data, 32 x 32,*
usr/share/icons/hicolor/48x48/apps/formsketch.png     PNG image data, 48 x 48,*
usr/share/icons/hicolor/64x64/apps/formsketch.png     PNG image data, 64 x 64,*
usr/share/icons/hicolor/128x128/apps/formsketch.png   PNG image data, 128 x 128,*
usr/share/icons/hicolor/256x256/apps/formsketch.png   PNG image data, 256 x 256,*
TABLE

desktop="$root/usr/share/applications/formsketch.desktop"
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
EOF
fi

if [[ -f $metainfo ]]; then
    if out=$(appstreamcli validate --no-net --strict --no-color "$metainfo" 2>&1); then
        ok "appstreamcli validate --no-net --strict: $(tail -n1 <<<"$out")"
    else
        fail "appstreamcli validate --no-net --strict: $out"
    fi
    grep -q '<launchable type="desktop-id">formsketch.desktop</launchable>' "$metainfo" ||
        fail "the metainfo does not launch formsketch.desktop"
fi

if [[ -f $man ]]; then
    # groff's -ww turns on every warning; -z renders to nowhere.
    if out=$(gzip -dc "$man" | groff -man -Tutf8 -ww -z 2>&1) && [[ -z $out ]]; then
        ok "the man page renders without warnings"
    else
        fail "the man page does not render cleanly: ${out:-groff failed}"
    fi
    gzip -dc "$man" | grep -q '^\.TH FORMSKETCH 1 .*formsketch '"$version" ||
        fail "the man page's .TH line does not carry version $version"
fi

# --- the unpacked program runs --------------------------------------------------

exe="$root/usr/bin/formsketch"
[[ -x $exe ]] || { fail "$exe is not an executable"; exit 1; }

# Started and checked (title, place, size) as the end-to-end tests do it.
shots=$work
e2e_start_app
ok "the unpacked program shows window $wid named \"$(xdotool getwindowname "$wid")\""

props=$(xprop -id "$wid" -notype _NET_WM_PID WM_CLASS)
[[ $props == *"_NET_WM_PID = $app_pid"* ]] ||
    fail "window $wid does not belong to the unpacked program (pid $app_pid): $props"
[[ $props == *'WM_CLASS = "formsketch", "formsketch"'* ]] ||
    fail "the window's WM_CLASS does not match formsketch.desktop: $props"

before=$failures
close_and_expect_exit
if ((failures == before)); then
    ok "the unpacked program exited with status 0 once its window closed"
else
    sed 's/^/    /' "$work/app.log" >&2
fi

if ((failures)); then
    echo "deb: $failures check(s) failed" >&2
    exit 1
fi
echo "deb: all checks passed"
