#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the running program's accessibility tree, through AT-SPI.

Starts its own X server (Xvfb) and session bus (dbus-run-session), starts the
program with its accessibility bridge on, and checks what a screen reader
finds rather than what it says (x11/orca_speech.py hears Orca say it): that
every control has a Turkish name, that the parked focus names the exercise
the list holds and then the total the board shows, that the step window is an
alert holding its message once, that a spin box the focus is on says so and
gives its selection as its edit has it, and that an error box reads as an
alert with its text.

Usage: screenreader.py PROGRAM
Prints "SKIPPED: ..." and ends with 0 only when no X server can be started;
with CI=true it fails then.
"""

import os
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "x11"))
from desktop_test import cannot_run  # noqa: E402
from xvfb import start_xvfb  # noqa: E402

WAIT = 20.0  # the longest any one wait may take on a loaded machine
INNER = "ZORVIK_SCREENREADER_INNER"


def start_x_server():
    """A private Xvfb; (process, display), or (None, None)."""
    return start_xvfb((1280, 800), WAIT, new_session=True)


def stop(process):
    if process and process.poll() is None:
        try:
            os.killpg(process.pid, signal.SIGTERM)
            process.wait(timeout=5)
        except (ProcessLookupError, subprocess.TimeoutExpired):
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()


def outer(program):
    server, display = start_x_server()
    if not server:
        return cannot_run("no X server could be started (Xvfb)")
    for tool in ("dbus-run-session", "xdotool"):
        if not shutil.which(tool):
            print(f"FAIL: {tool} is missing (scripts/setup.sh installs it)")
            stop(server)
            return 1
    try:
        env = dict(os.environ, DISPLAY=display, **{INNER: "1"})
        for private in ("QT_QPA_PLATFORM", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY"):
            env.pop(private, None)
        session = subprocess.Popen(["dbus-run-session", "--", sys.executable, __file__, program],
                                   env=env, start_new_session=True)
        try:
            return session.wait(timeout=100)
        except subprocess.TimeoutExpired:
            print("FAIL: the session did not end within 100 seconds")
            stop(session)
            return 1
    finally:
        stop(server)


class Failure(Exception):
    pass


class Session:
    """The program under test and what its accessibility tree shows."""

    def __init__(self, program):
        try:
            import pyatspi
            from gi.repository import GLib
        except ImportError as error:
            raise Failure(f"{error} (scripts/setup.sh installs python3-pyatspi)")
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.events = []
        pyatspi.Registry.registerEventListener(self.heard, "object:state-changed:focused")
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = subprocess.Popen([program], env=env, start_new_session=True)
        self.app = self.wait_for(self.find_app, "the program on the accessibility bus")
        self.window = self.wait_for(lambda: self.child(self.app, "frame", "Zorvik v1.0"),
                                    "the main window")
        self.wait_for(lambda: self.state(self.window, "showing"), "the main window shown")
        self.xdotool("search", "--sync", "--name", "^Zorvik v1.0$", "windowfocus", "--sync")

    def close(self):
        stop(self.process)

    # --- what a screen reader hears --------------------------------------

    def heard(self, event):
        try:
            role, name = role_of(event.source), event.source.name
        except Exception:  # the source may be gone already
            role, name = "", ""
        self.events.append((str(event.type), role, event.detail1, name))

    def pump(self):
        while self.context.iteration(False):
            pass

    def wait_for(self, probe, what):
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            self.pump()
            try:
                found = probe()
            except Exception:  # an object went away while it was read
                found = None
            if found:
                return found
            time.sleep(0.05)
        raise Failure(f"timed out waiting for {what}")

    def xdotool(self, *args):
        try:
            subprocess.run(["xdotool", *args], check=True, timeout=WAIT)
        except subprocess.SubprocessError as error:
            raise Failure(f"xdotool {' '.join(args)}: {error}")

    def key(self, names):
        self.xdotool("key", "--clearmodifiers", *names.split())

    # --- reading the tree ---------------------------------------------------

    def find_app(self):
        for app in self.pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "zorvik":
                return app
        return None

    def walk(self, node, depth=0):
        yield node
        if depth < 20:
            for child in node:
                if child is not None:
                    yield from self.walk(child, depth + 1)

    def everything(self):
        for top in self.app:
            if top is not None:
                yield from self.walk(top)

    def child(self, parent, role, name):
        for node in self.walk(parent):
            if role_of(node) == role and node.name == name:
                return node
        return None

    def state(self, node, name):
        return node.getState().contains(getattr(self.pyatspi, "STATE_" + name.upper()))

    def focused(self):
        found = [n for n in self.everything() if self.state(n, "focused")]
        return found[-1] if found else None

    def focused_name(self, prefix, exact=False):
        node = self.focused()
        if node is None or not node.name.startswith(prefix) or (exact and node.name != prefix):
            return None
        return node.name

    def top_level(self, role):
        for top in self.app:
            if top is not None and role_of(top) == role and self.state(top, "showing"):
                return top
        return None


# AT-SPI 2.50 and later call a push button a "button" (Debian 13); Debian
# 12's says "push button".
ROLE_NAMES = {"button": "push button"}


def role_of(node):
    name = node.getRoleName()
    return ROLE_NAMES.get(name, name)


def expect(condition, message):
    if not condition:
        raise Failure(message)


def names_are_turkish(s):
    """Every control a screen reader can reach says what it is, in Turkish."""
    expected = {
        ("push button", "Başlat"), ("push button", "Sonuç Göster"),
        ("push button", "Sıfırla"), ("push button", "Oynat"),
        ("check box", "Göster ve Bekle"), ("check box", "Enter ile Oynat"),
        ("spin button", "Kaç Sayı Hesaplanacak"), ("spin button", "Sayı Aralığı başlangıcı"),
        ("spin button", "Sayı Aralığı sonu"), ("spin button", "Font Boyutu"),
        ("text", "Hesaplanacak Sayılar"), ("image", "Soroban: 0"),
        ("label", "Toplam gösterilmiyor"), ("label", "Hazır"),
    }
    nodes = list(s.everything())
    present = {(role_of(n), n.name) for n in nodes}
    expect(expected <= present, f"missing: {sorted(expected - present)}")
    for node in nodes:
        if s.state(node, "focusable"):
            expect(node.name.strip(), f"a focusable {role_of(node)} has no name")
    images = [n.name for n in nodes if role_of(n) == "image"]
    expect(sorted(images) == ["Soroban: 0", "Zorvik logosu"],
           f"the board speaks as one picture, not as cells: {images}")
    expect(not any(role_of(n) == "label" and n.name == "0" for n in nodes),
           "the digit labels are exposed one by one")
    board_and_total_are_shown(s, "Soroban: 0", "Toplam gösterilmiyor")


def board_and_total_are_shown(s, board, total):
    """The board and the total are there to be found whatever has been said:
    a reader's review (Orca's flat review) skips what is not showing."""
    for role, name in (("image", board), ("label", total)):
        node = s.child(s.window, role, name)
        expect(node, f"no {role} '{name}'")
        for state in ("visible", "showing"):
            expect(s.state(node, state), f"'{name}' is not {state}")


def exercise_and_total_are_said(s):
    """Space, then Enter: the parked focus names the numbers the list holds,
    then the total the board and the readout show."""
    s.key("space")
    said = s.wait_for(lambda: s.focused_name("Yeni alıştırma"), "the new exercise said")
    numbers = [int(n) for n in said.split(": ", 1)[1].split(", ")]
    listed = s.child(s.window, "text", "Hesaplanacak Sayılar").queryText()
    expect(listed.getText(0, -1).split() == [str(n) for n in numbers],
           f"'{said}' is not what the list holds")
    expect(said.startswith(f"Yeni alıştırma, {len(numbers)} sayı: "), said)
    board_and_total_are_shown(s, "Soroban: 0", "Toplam gösterilmiyor")

    s.key("Return")
    total = f"Toplam: {sum(numbers)}"
    s.wait_for(lambda: s.focused_name(total, exact=True), f"'{total}' said")
    expect(s.child(s.window, "image", f"Soroban: {sum(numbers)}"), "the board shows another number")
    expect(s.child(s.window, "label", total), "the readout shows another total")
    return numbers


def focus_comes_to(s, role, name, keys):
    """Presses keys, then waits for the focus to come to an element: the
    tree, read just after the keys, may show the focus from before them, the
    program not having had them yet."""
    s.events.clear()
    s.key(keys)
    s.wait_for(lambda: any(e[:3] == ("object:state-changed:focused", role, 1)
                           and e[3].startswith(name) for e in s.events),
               f"the focus on {name} after {keys}")


def step_window_is_announced(s, numbers):
    """With "Göster ve Bekle", each step is an alert holding its message once."""
    box = s.child(s.window, "check box", "Göster ve Bekle")
    box.queryAction().doAction(0)
    s.wait_for(lambda: s.focused_name("Göster ve Bekle işaretli", exact=True), "the ticked box said")
    for number in numbers:
        # Enter starts the steps, then presses "Devam", which takes the next
        # key only once its window is active.
        focus_comes_to(s, "push button", "Devam", "Return")
        message = f"{number} hesaplandı."
        alert = s.wait_for(lambda: s.top_level("alert"), f"the step window for {number}")
        expect(s.child(alert, "label", message), f"'{message}' is not in the step window")
        expect(not alert.description, f"the message is given twice: '{alert.description}'")
    focus_comes_to(s, "label", f"Toplam: {sum(numbers)}", "Return")
    box.queryAction().doAction(0)
    s.wait_for(lambda: s.focused_name("Göster ve Bekle işaretli değil"), "the unticked box said")


def error_box_is_an_alert(s):
    """A line that is not a whole number: the error box reads as an alert."""
    s.child(s.window, "text", "Hesaplanacak Sayılar").queryEditableText().setTextContents("abc")
    s.key("Return")
    alert = s.wait_for(lambda: s.top_level("alert"), "the error box")
    expect(alert.name == "Zorvik - Toplama ve Çıkarma", f"error box named '{alert.name}'")
    text = "'abc' is not a valid integer value."
    expect(s.child(alert, "label", text), "the error text is not in the box")
    s.key("Return")
    s.wait_for(lambda: not s.state(alert, "showing"), "the error box closed")


def spin_box_is_focused_and_selected(s):
    """The range's end, reached with Tab, is a box the focus can come to, has
    it then and is editable; what is selected in it is what its edit
    selected with the keys ("200": the last digit, then the first)."""
    focus_comes_to(s, "spin button", "Sayı Aralığı sonu", "Tab Tab Tab")
    box = s.child(s.window, "spin button", "Sayı Aralığı sonu")
    expect(box, "no spin button 'Sayı Aralığı sonu'")
    for state in ("focusable", "focused", "editable"):
        expect(s.state(box, state), f"the focused spin box is not {state}")
    text = box.queryText()
    expect(text.getText(0, -1) == "200", f"the range's end reads '{text.getText(0, -1)}'")
    for keys, selected, where in (("End shift+Left", "0", (2, 3)),
                                  ("Home shift+Right", "2", (0, 1))):
        s.key(keys)
        try:
            s.wait_for(lambda: selections(text) == [where], f"the selection {where} after {keys}")
        except Failure as failure:
            raise Failure(f"{failure}; the reader is told {selections(text)}")
        expect(text.getText(*where) == selected,
               f"the selection {where} reads '{text.getText(*where)}'")


def selections(text):
    """The selected ranges a reader is told of."""
    return [tuple(text.getSelection(i)) for i in range(text.getNSelections())]


def inner(program):
    session = None
    try:
        session = Session(program)
        names_are_turkish(session)
        numbers = exercise_and_total_are_said(session)
        step_window_is_announced(session, numbers)
        spin_box_is_focused_and_selected(session)
        error_box_is_an_alert(session)
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    finally:
        if session:
            session.close()
    print("PASS: names, exercise and total, step window, spin box, error box")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(inner(sys.argv[1]) if os.environ.get(INNER) else outer(sys.argv[1]))
