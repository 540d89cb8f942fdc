#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# The real program at QT_SCALE_FACTOR=2 under Xvfb: the whole window doubles
# in device pixels, the captions are drawn at device resolution and not
# enlarged, and a drag of 100x50 layout pixels (200x100 on the screen) puts
# a push button on exactly those 200x100 device pixels.
#
#   tests/e2e/hidpi.sh PATH/TO/formsketch
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The doubled window stands at 978,386 and is 1338x774: it needs more room
# than the usual screen.
export FORMSKETCH_XVFB_SCREEN=2560x1600x24
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"
e2e_begin "$here/$(basename "$0")" "$@"

QT_SCALE_FACTOR=2 "$exe" >"$shots/app.log" 2>&1 &
app_pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' 2>/dev/null | head -n1) || true
if [[ -z $wid ]]; then
    fail "no visible window named Form1 appeared within 20 s"
    exit 1
fi
read -r win_x win_y win_w win_h < <(window_geometry "$wid")
echo "e2e: window $wid at $win_x,$win_y size ${win_w}x$win_h (device pixels)"
[[ "$win_x,$win_y" == 978,386 ]] || fail "window is at $win_x,$win_y, want 978,386 (489,193 doubled)"
[[ "${win_w}x$win_h" == 1338x774 ]] || fail "window is ${win_w}x$win_h, want 1338x774 (669x387 doubled)"
if ((win_w < 600 || win_h < 500)); then
    fail "window too small to go on"
    exit 1
fi

settle "$shots/1-start.png"

# Captions drawn at device resolution have detail inside each 2x2 block of
# device pixels; a caption drawn at layout resolution and enlarged has none.
# "ListView" stands at layout 304,16 113x17.
fine_blocks() { # image x y w h: prints "MIXED BLOCKS" of 2x2 blocks
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace gray -depth 8 \
        -compress none pgm:- |
        awk '{ for (i = 1; i <= NF; i++) { if (++n <= 4) { hdr[n] = $i; continue } px[n - 5] = $i } }
             END {
                 w = hdr[2]; h = hdr[3]
                 for (y = 0; y + 1 < h; y += 2)
                     for (x = 0; x + 1 < w; x += 2) {
                         a = px[y * w + x]
                         blocks++
                         if (px[y * w + x + 1] != a || px[(y + 1) * w + x] != a || px[(y + 1) * w + x + 1] != a)
                             mixed++
                     }
                 print mixed + 0, blocks + 0
             }'
}
read -r mixed blocks < <(fine_blocks "$shots/1-start.png" $((win_x + 608)) $((win_y + 32)) 226 34)
echo "e2e: caption ListView: $mixed of $blocks 2x2 blocks have finer detail"
((mixed * 20 > blocks)) || fail "the caption looks enlarged, not drawn at device resolution ($mixed of $blocks blocks with detail)"
# The caption is there at all, at its doubled place: text is dark.
ink=$(dark_pixels "$shots/1-start.png" $((win_x + 608)) $((win_y + 32)) 226 34)
((ink > 100)) || fail "no caption at device 608,32 .. 833,65 (only $ink dark pixels)"

# The 버튼 indicator, at layout 206,24.
click_at 412 48
xdotool mousemove --sync $((win_x + 1300)) $((win_y + 700))
settle "$shots/2-picked.png"
change_mask "$shots/1-start.png" "$shots/2-picked.png" "$shots/mask-pick.pgm"
check_mask "$shots/mask-pick.pgm" "pick" <<'EOF' || fail "clicking the 버튼 radio at device (412, 48) changed nothing there"
indicator 5% 400 32 426 64
EOF

# Layout (100, 150) .. (200, 200): device (200, 300) .. (400, 400).
press_along 200 300 260 330 330 370 400 400
xdotool mouseup 1
xdotool mousemove --sync $((win_x + 1300)) $((win_y + 700))
settle "$shots/3-placed.png"

# The button fills device 200..399 x 300..399. Fusion's rounded corners
# take a few device pixels more at this scale, so the edges leave out 6.
change_mask "$shots/2-picked.png" "$shots/3-placed.png" "$shots/mask-placed.pgm"
check_mask "$shots/mask-placed.pgm" "placed" <<EOF || fail "no push button with exactly the device bounds (200, 300) .. (399, 399)"
edge-top       all  206 300 393 300
edge-bottom    all  206 399 393 399
edge-left      all  200 306 200 393
edge-right     all  399 306 399 393
ring-top       none 200 299 399 299
ring-bottom    none 200 400 399 400
ring-left      none 199 300 199 399
ring-right     none 400 300 400 399
elsewhere      none 0 124 $((win_w - 1)) $((win_h - 1)) 200 300 399 399
EOF

close_and_expect_exit
e2e_end
