# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
"""The whole task of formsketch with the keyboard alone, each result read
over AT-SPI as a screen reader reads it: every kind placed with bounds of
both signs, a control moved and sized and put back with Escape, a band
given up with Escape, Use mode chosen, the placed button clicked and its
message box read and closed.

    keyboard.py PID WIN_X WIN_Y

Prints one line per check; exits 1 if any failed.
"""

import time

import pyatspi

from atspi_view import by_name, check, extents, finish, focused, message_box, program_window, walk, wait_for, xdotool


def keys(*names):
    xdotool("key", "--delay", "20", *names)


def times(name, count):
    return [name] * count


def tab_to(name):
    for _ in range(20):
        node = wait_for(lambda: focused(window), 2)
        if node is not None and node.name == name:
            return node
        keys("Tab")
    return None


def bounds_text(left, top, width, height):
    return f"Left {left}, Top {top}, Width {width}, Height {height}"


def placed_description(*bounds):
    return bounds_text(*bounds) + ". F7 moves it, F8 sizes it"


def placed_controls():
    return [node for node in window if node.name and node.name[-1].isdigit()
            and node.getRole() != pyatspi.ROLE_NOTIFICATION]


app, window = program_window()

# --- each kind placed: F6 on its palette item, the anchor, Return, the corner, Return

ROLE_NAMES = {pyatspi.ROLE_PUSH_BUTTON: "push button", pyatspi.ROLE_LIST: "list", pyatspi.ROLE_TEXT: "text",
              pyatspi.ROLE_PANEL: "panel"}
ROLES = {"버튼": pyatspi.ROLE_PUSH_BUTTON, "ListView": pyatspi.ROLE_LIST, "Memo": pyatspi.ROLE_TEXT,
         "GroupBox": pyatspi.ROLE_PANEL}
# kind, anchor from the free surface's top left (0, 62) in tens, corner travel in tens; bounds wanted
PLACEMENTS = [
    ("버튼", (10, 9), (16, 8), (100, 152, 160, 80)),
    ("ListView", (46, 24), (-16, -10), (460, 302, -160, -100)),
    ("Memo", (30, 9), (15, 15), (300, 152, 150, 150)),
    ("GroupBox", (47, 9), (18, 15), (470, 152, 180, 150)),
]


def steps(dx, dy):
    return (times("shift+Right" if dx > 0 else "shift+Left", abs(dx))
            + times("shift+Down" if dy > 0 else "shift+Up", abs(dy)))


check(tab_to("버튼") is not None, "Tab reaches the palette's 버튼")
for number, (kind, anchor, corner, want) in enumerate(PLACEMENTS, start=1):
    if number > 1:
        keys("Right")
    keys("F6", *steps(*anchor), "Return", *steps(*corner))
    # Said at each step (screen_reader.py hears it), not described: a
    # reader echoes a changed description of the focus's window, or drops it.
    check(window.description == "",
          f"while the band is drawn the window has no description to echo: {window.description!r}")
    keys("Return")
    name = f"{kind} {number}"
    node = wait_for(lambda: by_name(window, ROLES[kind], name))
    if check(node is not None, f'a {ROLE_NAMES[ROLES[kind]]} named "{name}" is placed'):
        check(node.description == placed_description(*want),
              f"it tells its bounds {want} and its keys: {node.description!r}")
        if want[2] > 0 and want[3] > 0:
            check(extents(node) == want, f"it stands at {want}: {extents(node)}")
    check(wait_for(lambda: window.description == ""), "no band is told of once it is placed")

placed = placed_controls()
keys("F6", *steps(3, 0), "Return", *steps(0, 2), "Escape")
time.sleep(0.5)
check(len(placed_controls()) == len(placed) == 4,
      "Escape gives up a band with nothing placed")
check(wait_for(lambda: window.description == ""), "and nothing of it is told")

# --- moved and sized from the keyboard: F7 and F8, Return ends, Escape puts back


def gesture(name, start, *moves, end="Return"):
    node = tab_to(name)
    if not check(node is not None, f'Tab reaches "{name}"'):
        return None
    keys(start, *moves, end)
    return node


button = gesture("버튼 1", "F7", *times("shift+Right", 2), *times("Down", 5))
if button is not None:
    want = (120, 157, 160, 80)
    check(wait_for(lambda: extents(button) == want), f"F7 and the arrows move it to {want}: {extents(button)}")
    check(button.description == placed_description(*want), f"and it tells so: {button.description!r}")
    gesture("버튼 1", "F8", "Right", *times("shift+Right", 2), "Down", "shift+Up")
    want = (120, 157, 180, 70)
    check(wait_for(lambda: extents(button) == want),
          f"F8, Right, Down and the arrows size it from its bottom-right corner to {want}: {extents(button)}")
    gesture("버튼 1", "F7", *times("shift+Left", 5), end="Escape")
    time.sleep(0.5)
    check(extents(button) == want, f"Escape puts a move back: {extents(button)}")

box = gesture("GroupBox 4", "F8", "Left", "Up", "shift+Left", "shift+Up")
if box is not None:
    want = (460, 142, 190, 160)
    check(wait_for(lambda: extents(box) == want), f"the group box is reached and sized from its top left to {want}: "
          f"{extents(box)}")
    gesture("GroupBox 4", "F8", "Right", *times("shift+Right", 3), end="Escape")
    time.sleep(0.5)
    check(extents(box) == want and box.description == placed_description(*want),
          f"Escape puts a resize back: {extents(box)}")

# --- Use mode, and the placed button clicked with Space

edit = tab_to("Edit모드")
if check(edit is not None, "Tab reaches the mode selector"):
    keys("Down")
    use = by_name(window, pyatspi.ROLE_RADIO_BUTTON, "사용모드")
    check(wait_for(lambda: use.getState().contains(pyatspi.STATE_CHECKED)), "Down chooses 사용모드")
check(tab_to("버튼 1") is not None, 'Tab reaches "버튼 1" in Use mode')
keys("space")


box = wait_for(lambda: message_box(app))
if check(box is not None, "Space on the placed button opens a message box"):
    texts = [node.name for node in walk(box) if node.getRole() == pyatspi.ROLE_LABEL]
    check("Button을 Click함" in texts, f'its text is "Button을 Click함": {texts}')
    keys("Return")
    check(wait_for(lambda: message_box(app) is None), "Return closes it")

finish()
