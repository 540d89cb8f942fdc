# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
"""A screen reader's view of the running program over AT-SPI, for the
end-to-end scripts that read it: the program and its window found by the
program's pid, the tree walked, bounds in client pixels, and one line per
check.

A script that imports it is run as SCRIPT PID WIN_X WIN_Y, calls
program_window() first and finish() last.
"""

import subprocess
import sys
import time

import pyatspi

pid, win_x, win_y = (int(arg) for arg in sys.argv[1:4])
failures = 0


def check(ok, what):
    global failures
    print(f"e2e: {'ok  ' if ok else 'FAIL'} {what}", flush=True)
    if not ok:
        failures += 1
    return ok


def finish():
    sys.exit(1 if failures else 0)


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def wait_for(find, seconds=10):
    deadline = time.monotonic() + seconds
    while True:
        try:
            found = find()
        except Exception:  # the tree changes under us while widgets come and go
            found = None
        if found or time.monotonic() > deadline:
            return found
        time.sleep(0.1)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def program_window():
    """The program and its window "Form1"; ends the script if either is missing."""
    app = wait_for(application)
    if not check(app is not None, f"the program (pid {pid}) is on the accessibility bus"):
        sys.exit(1)
    window = wait_for(lambda: next((w for w in app if w.name == "Form1"), None))
    if not check(window is not None, 'a window named "Form1"'):
        sys.exit(1)
    return app, window


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x - win_x, box.y - win_y, box.width, box.height)


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def by_name(root, role, name):
    for node in walk(root):
        if node.getRole() == role and node.name == name:
            return node
    return None


def focused(root):
    """The node under `root` that has the keyboard focus, if one has."""
    for node in walk(root):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def message_box(app):
    """The program's window other than "Form1", if one is showing."""
    for node in app:
        if node is not None and node.name != "Form1" and node.getRole() in (
                pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW) \
                and node.getState().contains(pyatspi.STATE_SHOWING):
            return node
    return None
