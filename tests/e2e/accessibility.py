# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
"""What a screen reader sees of formsketch over AT-SPI, checked while the
program is driven with xdotool: the roles a screen reader announces, the
captions and checked states of the strip, the placed controls with their
roles and bounds, and the message box.

    accessibility.py PID WIN_X WIN_Y

Prints one line per check; exits 1 if any failed.
"""

import pyatspi

from atspi_view import by_name, check, checked, extents, finish, message_box, program_window, walk, wait_for, \
    win_x, win_y, xdotool


def click_at(x, y):
    xdotool("mousemove", "--sync", win_x + x, win_y + y, "click", 1)


def drag(x0, y0, x1, y1):
    xdotool("mousemove", "--sync", win_x + x0, win_y + y0, "mousedown", 1)
    xdotool("mousemove", "--sync", win_x + (x0 + x1) // 2, win_y + (y0 + y1) // 2)
    xdotool("mousemove", "--sync", win_x + x1, win_y + y1, "mouseup", 1)


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return None


app, window = program_window()
check(extents(window) == (0, 0, 669, 387), f"the window's bounds {extents(window)} are its client area 669x387")
# A screen reader announces a window by its role.
check(window.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW),
      f'"Form1" is a window (frame or window): {window.getRoleName()}')

palette = {name: by_name(window, pyatspi.ROLE_RADIO_BUTTON, name)
           for name in ("버튼", "ListView", "Memo", "GroupBox")}
for name, node in palette.items():
    check(node is not None and not checked(node), f'palette radio button "{name}", not checked')
strip = palette["버튼"].parent if palette["버튼"] is not None else None
if check(strip is not None, "the palette stands on a parent of its own"):
    # As wide as the client area, which without a window manager is the whole window.
    want = (0, 0, extents(window)[2], 62)
    check((strip.getRole(), extents(strip)) == (pyatspi.ROLE_PANEL, want),
          f"it is the strip Panel1, a panel at {want}: {strip.getRoleName()} at {extents(strip)}")
mode = by_name(window, pyatspi.ROLE_PANEL, "뉴 컨트롤 모드")
if check(mode is not None, 'mode selector "뉴 컨트롤 모드"'):
    items = [(child.getRole(), child.name, checked(child)) for child in mode]
    check(items == [(pyatspi.ROLE_RADIO_BUTTON, "Edit모드", True), (pyatspi.ROLE_RADIO_BUTTON, "사용모드", False)],
          f"its items are Edit모드 (checked) and 사용모드: {[(n, c) for _, n, c in items]}")

# --- place a push button, a memo and a group box ------------------------------


def placed():
    return [node for node in window if extents(node)[1] >= 62]


click_at(206, 24)
check(wait_for(lambda: checked(palette["버튼"])), "clicking 버튼 checks it")
drag(100, 150, 260, 230)
click_at(414, 24)
check(wait_for(lambda: checked(palette["Memo"]) and not checked(palette["버튼"])),
      "clicking Memo checks it and unchecks 버튼")
drag(300, 150, 460, 300)
click_at(510, 24)
check(wait_for(lambda: checked(palette["GroupBox"])), "clicking GroupBox checks it")
drag(480, 150, 640, 300)

controls = wait_for(lambda: len(placed()) == 3 and placed())
if check(bool(controls), "three placed controls appear in the window"):
    # Roles as AT-SPI's enum: their names are display text, which AT-SPI
    # changes between releases (2.46 says "push button", 2.56 "button").
    seen = sorted(((node.getRole(), extents(node)) for node in controls), key=lambda seen: seen[1])
    want = [(pyatspi.ROLE_PUSH_BUTTON, (100, 150, 160, 80)), (pyatspi.ROLE_TEXT, (300, 150, 160, 150)),
            (pyatspi.ROLE_PANEL, (480, 150, 160, 150))]
    check(seen == want, f"a push button at 100,150 160x80, a text at 300,150 160x150 and a panel (the group box)"
          f" at 480,150 160x150: {[(node.getRoleName(), extents(node)) for node in controls]}")
    memo = next((node for node in controls if node.getRole() == pyatspi.ROLE_TEXT), None)
    if memo is not None:
        check(memo.getState().contains(pyatspi.STATE_EDITABLE) and memo.getState().contains(pyatspi.STATE_MULTI_LINE),
              "the memo is editable and multi-line")

# --- Use mode, and the message box ----------------------------------------------

use = mode[1] if mode is not None else None
if use is not None:
    x, y, _, h = extents(use)
    click_at(x + 8, y + h // 2)
    check(wait_for(lambda: checked(use) and not checked(mode[0])), "clicking 사용모드 checks it and unchecks Edit모드")
click_at(180, 190)


box = wait_for(lambda: message_box(app))
if check(box is not None, "clicking the button in Use mode opens a second window"):
    check(box.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG), f"it is an alert or a dialog: {box.getRoleName()}")
    texts = [node.name for node in walk(box) if node.getRole() == pyatspi.ROLE_LABEL]
    texts += [t for t in (text_of(node) for node in walk(box) if node.getRole() == pyatspi.ROLE_LABEL) if t]
    check("Button을 Click함" in texts, f'its text is "Button을 Click함": {texts}')
    ok = by_name(box, pyatspi.ROLE_PUSH_BUTTON, "OK")
    if check(ok is not None, "it has an OK button"):
        ok.queryAction().doAction(0)
        check(wait_for(lambda: message_box(app) is None), "pressing OK through AT-SPI closes it")

finish()
