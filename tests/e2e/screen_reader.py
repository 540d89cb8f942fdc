# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
"""The whole task of formsketch with the keyboard alone, as a blind user
hears it from Orca: a push button, a memo and a group box placed with F6,
each moved with F7 and sized with F8 and put back with Escape, a band
given up, Use mode chosen, the button pressed and its message box heard
and closed, and text typed into the memo. After every key the script waits
until Orca has said what that step must say, and fails a step that says
nothing of it or says one thing twice in a row.

    screen_reader.py PID WIN_X WIN_Y ORCA_LOG

Prints what Orca said at each step, and one line per check; exits 1 if any
failed.
"""

import re
import sys
import time

import pyatspi

from atspi_view import by_name, check, finish, focused, message_box, program_window, wait_for, xdotool

# Orca 43 logs "SPEECH OUTPUT: 'text'{...}", Orca 48 "SPEECH OUTPUT: 'text' {...}",
# and a later Orca breaks the attributes over lines of their own.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(\{|$)")
# What Orca says of the keys themselves, which no step is about.
KEY_ECHO = {"f6", "f7", "f8", "left shift", "right", "left", "up", "down", "return", "escape", "tab",
            "space", "enter"}
# Qt's message box and our band's steps come from the program; Orca adds
# the role of a notification, before the text (43) or as a word of its own (48).
NOTIFICATION = "notification"


class Speech:
    """What Orca has said since the last look, read from its debug log."""

    def __init__(self, path):
        self.log = open(path, encoding="utf-8", errors="replace", newline="")
        self.partial = ""

    def said(self):
        text = self.partial + self.log.read()
        lines = text.replace("\r", "").split("\n")
        self.partial = lines.pop()
        utterances = []
        for line in lines:
            match = SPOKEN.search(line)
            if not match:
                continue
            utterance = match.group(1).strip().rstrip(".").strip()
            if utterance.startswith(NOTIFICATION + " "):
                utterance = utterance[len(NOTIFICATION) + 1:]
            if utterance.lower() in KEY_ECHO or utterance == NOTIFICATION or len(utterance) <= 1:
                continue
            utterances.append(utterance)
        return utterances


def step(what, keys, *wanted, unwanted=()):
    """Presses `keys`, then waits until every text of `wanted` is among
    what Orca says, and checks that nothing is said twice in a row and
    nothing said contains a text of `unwanted`."""
    if keys:
        xdotool("key", "--delay", "30", *keys)
    heard = []
    deadline = time.monotonic() + 15
    while True:
        heard += speech.said()
        missing = [text for text in wanted if not any(text in utterance for utterance in heard)]
        if not missing or time.monotonic() > deadline:
            break
        time.sleep(0.05)
    # What is said a moment later belongs to this step too.
    time.sleep(0.3)
    heard += speech.said()
    print(f"e2e: {what}: {' | '.join(heard) or '(nothing)'}", flush=True)
    check(not missing, f"{what}: Orca says {missing or list(wanted)}")
    repeated = [a for a, b in zip(heard, heard[1:]) if a == b]
    check(not repeated, f"{what}: nothing said twice in a row {repeated}")
    for text in unwanted:
        check(not any(text in utterance for utterance in heard), f"{what}: nothing says {text!r}")
    return heard


def bounds(left, top, width, height):
    return f"Left {left}, Top {top}, Width {width}, Height {height}"


def tab_to(name):
    for _ in range(20):
        node = wait_for(lambda: focused(window), 2)
        if node is not None and node.name == name:
            return node
        xdotool("key", "Tab")
        time.sleep(0.2)
    return None


# The free surface starts below the strip, at the window's row 62.
STRIP_BOTTOM = 62
# kind, how many palette items to the right of the last one, the anchor's
# steps of ten from the free surface's top left, the corner's steps of ten.
PLACEMENTS = [
    ("버튼", 0, (1, 1), (8, 3)),
    ("Memo", 2, (12, 1), (8, 5)),
    ("GroupBox", 1, (25, 1), (10, 6)),
]


def shifted(arrow, count):
    return [f"shift+{arrow}"] * count


def place(number, kind, over, anchor, corner):
    if over:
        step(f"to the {kind} item", ["Right"] * over, kind, "F6 draws one with the arrow keys")
    step(f"F6 on {kind}", ["F6"], f"{kind} band, anchor at Left 0, Top {STRIP_BOTTOM}")
    x, y = 0, STRIP_BOTTOM
    for arrow, count in (("Right", anchor[0]), ("Down", anchor[1])):
        for _ in range(count):
            x, y = (x + 10, y) if arrow == "Right" else (x, y + 10)
            step(f"anchor {arrow}", shifted(arrow, 1), bounds(x, y, 0, 0))
    step("Return fixes the anchor", ["Return"], f"Anchor fixed at Left {x}, Top {y}")
    width = height = 0
    for arrow, count in (("Right", corner[0]), ("Down", corner[1])):
        for _ in range(count):
            width, height = (width + 10, height) if arrow == "Right" else (width, height + 10)
            step(f"corner {arrow}", shifted(arrow, 1), bounds(x, y, width, height))
    name = f"{kind} {number}"
    step("Return places", ["Return"], f"{name} placed, {bounds(x, y, width, height)}")
    return name, (x, y, width, height)


def handle(name, at):
    x, y, width, height = at
    node = tab_to(name)
    if not check(node is not None, f'Tab reaches "{name}"'):
        return
    step(f"landing on {name}", [], name, "F7 moves it, F8 sizes it")
    step(f"F7 on {name}", ["F7"], f"Moving {name}, {bounds(x, y, width, height)}. The arrows move it")
    step("move Right", ["Right"], bounds(x + 1, y, width, height))
    step("move Down", shifted("Down", 1), bounds(x + 1, y + 10, width, height))
    step("Return ends the move", ["Return"], f"{name} moved, {bounds(x + 1, y + 10, width, height)}")
    x, y = x + 1, y + 10
    step(f"F8 on {name}", ["F8"], f"Sizing {name}, {bounds(x, y, width, height)}. The first arrow")
    step("Right picks the edge", ["Right"], "Right edge")
    step("size Right", shifted("Right", 1), bounds(x, y, width + 10, height))
    step("Up picks the edge", ["Up"], "Top edge")
    step("size Up", ["Up"], bounds(x, y - 1, width + 10, height + 1))
    step("Escape puts it back", ["Escape"], f"{name} put back, {bounds(x, y, width, height)}")


app, window = program_window()
speech = Speech(sys.argv[4])
step("the window comes up", [], "Form1", "F6 draws one with the arrow keys")

placed = [place(number, *placement) for number, placement in enumerate(PLACEMENTS, start=1)]
step("F6 once more", ["F6"], "GroupBox band")
step("anchor Right", shifted("Right", 1), bounds(10, STRIP_BOTTOM, 0, 0))
step("Escape gives the band up", ["Escape"], "Band given up, nothing placed")

for name, at in placed:
    handle(name, at)

# --- Use mode: no design bounds, the button's message heard, the memo typed into

edit = tab_to("Edit모드")
if check(edit is not None, "Tab reaches the mode selector"):
    step("Down chooses Use mode", ["Down"], "사용모드")
button_name, memo_name = placed[0][0], placed[1][0]
if check(tab_to(button_name) is not None, f'Tab reaches "{button_name}" in Use mode'):
    step(f"landing on {button_name} in Use mode", [], button_name, unwanted=("Left ", "F7"))
    step("Space presses it", ["space"], "Button을 Click함")
    box = wait_for(lambda: message_box(app))
    if check(box is not None, "a message box is open"):
        xdotool("key", "Return")
        check(wait_for(lambda: message_box(app) is None), "Return closes the box")
        # With no window manager nothing gives the window the keys back.
        xdotool("search", "--name", "^Form1$", "windowfocus", "--sync")
memo = tab_to(memo_name)
if check(memo is not None, f'Tab reaches "{memo_name}" in Use mode'):
    step(f"landing on {memo_name} in Use mode", [], memo_name, unwanted=("Left ", "F7"))
    xdotool("type", "--delay", "30", "ab")
    check(wait_for(lambda: memo.queryText().getText(0, -1) == "ab"), "what is typed goes into the memo")

finish()
