#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# The real program as a native Wayland client, driven through Weston's seat
# by a real pointer and keyboard: each kind placed with a drag, the dotted
# frame while dragging, the grips' sizing pointers as Weston draws them, a
# move and a resize followed live, Escape, Use mode's message and closing
# through the title bar Qt draws itself. Bounds are read back from the
# screen, against a screenshot taken before anything was placed.
#
#   tests/e2e/wayland-input.sh PATH/TO/formsketch
#
# Screenshots, the program's output and Weston's are kept,
# and their folder printed, when anything fails.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"
# shellcheck source=tests/e2e/weston.sh
source "$here/weston.sh"
e2e_begin "$here/$(basename "$0")" "$@"
weston_begin
weston_start_app

# Where the pointer is, in client coordinates, for without_pointer.
pointer() {
    xdotool getmouselocation | awk -v x="$win_x" -v y="$win_y" \
        '{ sub(/^x:/, "", $1); sub(/^y:/, "", $2); print $1 - x, $2 - y }'
}

# Checks that screenshot $2 shows, against $1, exactly one push button at
# X0 Y0 .. X1 Y1, wherever the pointer is.
check_button_near_pointer() { # before after label x0 y0 x1 y1
    local before=$1 after=$2 label=$3
    shift 3
    change_mask "$before" "$after" "$shots/mask-$label.pgm"
    # shellcheck disable=SC2046  # the pointer's x and y
    button_rows "$@" | without_pointer $(pointer) | check_mask "$shots/mask-$label.pgm" "$label"
}

# --- each kind with a drag ---------------------------------------------------

rest_pointer
settle "$shots/empty.png"

# KIND  PALETTE-X  DRAG: X0 Y0 X1 Y1  DRAWN: X0 Y0 X1 Y1, inclusive. What
# is drawn is the bounds, but for the group box, whose frame the style puts
# a pixel in from its left side and, having no title, some rows below its
# top ("style" below): Qt 6.4's Fusion four, Qt 6.8's one. That row is
# read off the screen and must lie within half a title line of the top.
# They stand apart, so each is read back from around its own place in one
# screenshot; the palette's own change is above the area checked.
kinds='
listview  310 330  80 429 159   330  80 429 159
memo      414 460  80 559 159   460  80 559 159
groupbox  510 330 200 559 299   331 style 559 299
'
# Half the height of a title line in the program's 11-pixel font.
half_title=6
while read -r kind palette_x x0 y0 x1 y1 _; do
    [[ -z $kind ]] && continue
    click_at "$palette_x" 24
    press_along "$x0" "$y0" $(((x0 + x1) / 2)) $(((y0 + y1) / 2)) $((x1 + 1)) $((y1 + 1))
    xdotool mouseup 1
done <<<"$kinds"
rest_pointer
settle "$shots/kinds.png"
while read -r kind _ x0 y0 x1 y1 d0 d1 d2 d3; do
    [[ -z $kind ]] && continue
    bounds=$(changed_bounds "$shots/empty.png" "$shots/kinds.png" "$kind" $((x0 - 10)) $((y0 - 10)) $((x1 + 10)) $((y1 + 10)))
    echo "e2e: $kind placed, the screen changed over $bounds"
    if [[ $d1 == style ]]; then
        read -r _ drawn_top _ <<<"$bounds"
        ((drawn_top >= y0 && drawn_top <= y0 + half_title)) && d1=$drawn_top
    fi
    [[ $bounds == "$d0 $d1 $d2 $d3" ]] ||
        fail "$kind: dragging over ($x0, $y0) .. ($x1, $y1) changed the screen over $bounds, want $d0 $d1 $d2 $d3"
done <<<"$kinds"
check_mask "$shots/mask-groupbox.pgm" kinds <<EOF || fail "placing the three kinds changed the screen away from them"
# Around the three and between them.
left           none   0  62 329 $((win_h - 1))
right          none 560  62 $((win_w - 1)) $((win_h - 1))
above          none 330  62 559  79
lists-gap      none 430  80 459 159
below-lists    none 330 160 559 199
below          none 330 300 559 $((win_h - 1))
EOF

# The push button: its drag is the one whose dotted frame is checked on the
# way, and the grips below work on it, against the screen just before it.
cp "$shots/kinds.png" "$shots/empty.png"
click_at 206 24
press_along 40 90 100 150 160 210
settle "$shots/band.png"
change_mask "$shots/empty.png" "$shots/band.png" "$shots/mask-band.pgm"
# shellcheck disable=SC2046  # the pointer's x and y
without_pointer $(pointer) <<EOF | check_mask "$shots/mask-band.pgm" band || fail "no dotted frame on (40, 90) .. (159, 209) while dragging there"
frame-top      30%   40  90 159  90
frame-bottom   30%   40 209 159 209
frame-left     30%   40  90  40 209
frame-right    30%  159  90 159 209
inside         none  41  91 158 208
elsewhere      none 0 62 $((win_w - 1)) $((win_h - 1)) 40 90 159 209
EOF
xdotool mouseup 1
rest_pointer
settle "$shots/button-placed.png"
check_button_at "$shots/empty.png" "$shots/button-placed.png" button 40 90 159 209 ||
    fail "no push button with exactly the bounds (40, 90) .. (159, 209)"

# --- the sizing pointers, as Weston draws them --------------------------------

# ZONE  X Y  SHAPE; approached from inside, as a hand would. The button
# is 120x120 at (40, 90): its right and bottom bands are 3 pixels wide, the
# left and top ones 4, and each point is the innermost pixel of its zone.
while read -r -u 3 zone x y want; do
    [[ -z $zone || $zone == \#* ]] && continue
    move_along 100 150 $(((100 + x) / 2)) $(((150 + y) / 2)) "$x" "$y"
    settle "$shots/pointer-$zone.png"
    seen=$(pointer_shape "$shots/pointer-$zone.png" "$x" "$y")
    echo "e2e: pointer on the button's $zone at ($x, $y): $seen"
    [[ ${seen%% *} == "$want" ]] || fail "pointer on the button's $zone at ($x, $y) is $seen, want $want"
done 3<<'EOF'
inside        100 150  arrow
right-band    157 150  we
bottom-band   100 207  ns
bottom-right  157 207  nwse
top-right     157  93  nesw
EOF

# --- a move and a resize, followed while the button is held -------------------

# NAME  PRESS-X PRESS-Y  DX DY  halfway: X0 Y0 X1 Y1  released: X0 Y0 X1 Y1
while read -r -u 3 name px py dx dy h0 h1 h2 h3 e0 e1 e2 e3; do
    [[ -z $name || $name == \#* ]] && continue
    press_along "$px" "$py" $((px + dx / 4)) $((py + dy / 4)) $((px + dx / 2)) $((py + dy / 2))
    settle "$shots/$name-halfway.png"
    check_button_near_pointer "$shots/empty.png" "$shots/$name-halfway.png" "$name-halfway" "$h0" "$h1" "$h2" "$h3" ||
        fail "$name: halfway through the drag the button is not at ($h0, $h1) .. ($h2, $h3)"
    move_along $((px + dx * 3 / 4)) $((py + dy * 3 / 4)) $((px + dx)) $((py + dy))
    xdotool mouseup 1
    rest_pointer
    settle "$shots/$name-done.png"
    check_button_at "$shots/empty.png" "$shots/$name-done.png" "$name" "$e0" "$e1" "$e2" "$e3" ||
        fail "$name: pressing at ($px, $py) and dragging by ($dx, $dy) did not leave the button at ($e0, $e1) .. ($e2, $e3)"
done 3<<'EOF'
# Inside: the whole button moves.
move    100 150   60  40    70 110 189 229   100 130 219 249
# Right band, its innermost column: only the right edge follows.
right   217 190   60   0   100 130 249 249   100 130 279 249
EOF

# --- Escape while the button is still down -----------------------------------

# The button is now 180x120 at (100, 130); y 247 is in its bottom band.
press_along 190 247 190 257 190 267 190 277
settle "$shots/escape-held.png"
check_button_near_pointer "$shots/empty.png" "$shots/escape-held.png" escape-held 100 130 279 279 ||
    fail "escape: dragging the bottom edge down by 30 did not follow the pointer"
xdotool key Escape
settle "$shots/escape-pressed.png"
check_button_near_pointer "$shots/empty.png" "$shots/escape-pressed.png" escape-pressed 100 130 279 249 ||
    fail "escape: Escape with the mouse button down did not put the button back at (100, 130) .. (279, 249)"
move_along 190 287 190 297
xdotool mouseup 1
rest_pointer
settle "$shots/escape-released.png"
check_button_at "$shots/empty.png" "$shots/escape-released.png" escape-released 100 130 279 249 ||
    fail "escape: after Escape, further pointer motion and the release still changed the button"

# --- Use mode: the message and its dismissal -----------------------------------

click_at 24 48
rest_pointer
settle "$shots/use.png"
# Which toplevel the message is, and its title, is e2e_wayland's to check
# through sway's IPC; here it is what the screen shows as Weston's seat
# clicks and types.
click_at 190 190
rest_pointer
# Weston places a new window anywhere, over the main one too, where much of
# the message's grey lies on the form's: what tells it is its title bar,
# text and button, on the output but for the button clicked, whose look
# may change with focus.
output="${weston_w}x${weston_h}+${weston_x}+${weston_y}"
button="rectangle $((win_x + 100)),$((win_y + 130)) $((win_x + 279)),$((win_y + 249))"
convert "$shots/use.png" -fill black -draw "$button" -crop "$output" +repage "$shots/use-output.png"
changed=0
for _ in $(seq 50); do
    sleep 0.2
    import -window root "$shots/message.png"
    convert "$shots/message.png" -fill black -draw "$button" -crop "$output" +repage "$shots/message-output.png"
    changed=$(compare -metric AE "$shots/use-output.png" "$shots/message-output.png" null: 2>&1 >/dev/null) || true
    changed=${changed%% *}
    ((${changed%%.*} >= 800)) && break
done
echo "e2e: the message changed $changed pixels on Weston's output, the button left out"
((${changed%%.*} >= 800)) || fail "use mode: clicking the button changed only $changed pixels on the screen within 10 s; is the message shown?"

xdotool key Return
# Until the main window is back as it was, up to 10 s; the check after it
# reports what is left.
dismissed_rows="all-but-button none 0 62 $((win_w - 1)) $((win_h - 1)) 100 130 279 249"
for _ in $(seq 50); do
    sleep 0.2
    import -window root "$shots/dismissed.png"
    change_mask "$shots/use.png" "$shots/dismissed.png" "$shots/mask-dismissed.pgm"
    check_mask "$shots/mask-dismissed.pgm" dismissed <<<"$dismissed_rows" >/dev/null 2>&1 && break
done
settle "$shots/dismissed.png"
change_mask "$shots/use.png" "$shots/dismissed.png" "$shots/mask-dismissed.pgm"
# The button itself may show focus or hover now.
check_mask "$shots/mask-dismissed.pgm" dismissed <<<"$dismissed_rows" ||
    fail "the main window did not come back as it was within 10 s of Return on the message"

# --- close through the title bar ---------------------------------------------------

# Qt's own title bar: its close button is the dark mark rightmost in it.
read -r close_x close_y < <(convert "$shots/dismissed.png" \
    -crop "40x$((win_y - frame_y))+$((frame_x + frame_w - 40))+$frame_y" +repage \
    -colorspace gray -depth 8 -compress none pgm:- |
    awk -v x="$((frame_x + frame_w - 40))" -v y="$frame_y" '
        { for (i = 1; i <= NF; i++) { if (n++ < 4) { if (n == 2) w = $i; continue }
              p = n - 5; if ($i < 64) { sx += p % w; sy += int(p / w); dark++ } } }
        END { if (dark) print x + int(sx / dark), y + int(sy / dark) }')
if [[ -z ${close_x:-} ]]; then
    fail "no close button in the title bar"
    exit 1
fi
echo "e2e: close button at $close_x,$close_y"
move_along $((close_x - 10 - win_x)) $((close_y - win_y)) $((close_x - win_x)) $((close_y - win_y))
xdotool click 1
expect_clean_exit "its title bar's close button was clicked"
e2e_end
