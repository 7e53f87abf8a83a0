#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

"""The installed program starts and adds up an exercise.

Run on an X server and a session bus of its own (debian/tests/control):
starts /usr/bin/zorvik, waits for its main window by its title, presses
Space and then Enter, and reads the list and the total back through the
accessibility tree, as a screen reader would. The total must be the sum of
the numbers the list holds.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WAIT = 30.0  # a loaded test machine is slow to start a desktop program


def window_title():
    """The title names the program and its version up to the minor number,
    the version being the installed package's."""
    version = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", "zorvik"],
                             check=True, capture_output=True, text=True).stdout
    major, minor = re.match(r"(\d+)\.(\d+)", version).groups()
    return f"Zorvik v{major}.{minor}"


TITLE = window_title()


class Failure(Exception):
    pass


def wait_for(probe, what):
    context = GLib.MainContext.default()
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        try:
            found = probe()
        except Exception:  # an object went away while it was read
            found = None
        if found:
            return found
        time.sleep(0.1)
    raise Failure(f"timed out waiting for {what}")


def walk(node, depth=0):
    yield node
    if depth < 20:
        for child in node:
            if child is not None:
                yield from walk(child, depth + 1)


def find(parent, role, name=None, prefix=None):
    for node in walk(parent):
        if node.getRoleName() != role:
            continue
        if (name is not None and node.name == name) or \
                (prefix is not None and node.name.startswith(prefix)):
            return node
    return None


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "zorvik":
            return app
    return None


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=WAIT)


def main():
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen(["zorvik"], env=env)
    try:
        # The window manager's view: a top-level window with the title.
        xdotool("search", "--sync", "--name", f"^{TITLE}$", "windowfocus", "--sync")
        app = wait_for(application, "the program on the accessibility bus")
        window = wait_for(lambda: find(app, "frame", name=TITLE), "the main window")
        print(f"window: {TITLE}")

        xdotool("key", "--clearmodifiers", "space")
        numbers_list = wait_for(lambda: find(window, "text", name="Hesaplanacak Sayılar"),
                                "the number list")
        numbers = wait_for(lambda: [int(n) for n in
                                    numbers_list.queryText().getText(0, -1).split()],
                           "numbers in the list")
        print(f"Space: {numbers}")

        xdotool("key", "--clearmodifiers", "Return")
        total = f"Toplam: {sum(numbers)}"
        wait_for(lambda: find(window, "label", name=total), f"the readout's '{total}'")
        wait_for(lambda: find(window, "image", name=f"Soroban: {sum(numbers)}"),
                 f"the board showing {sum(numbers)}")
        print(f"Enter: {total}")
    except (Failure, subprocess.SubprocessError) as error:
        print(f"FAIL: {error}")
        return 1
    finally:
        program.terminate()
        program.wait(timeout=WAIT)
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
