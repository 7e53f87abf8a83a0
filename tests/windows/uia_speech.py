#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

"""What NVDA and Narrator are told of each command, from the real zorvik.exe
under Wine.

    uia_speech.py PREFIX ZORVIK.EXE STANDIN.DLL UIACLIENT.EXE WININFO.EXE UIATREE.EXE

Runs the program on a private Xvfb with openbox, in a copy of the Wine
prefix whose UIAutomationCore.dll is the stand-in (uiacore_standin.cpp): it
tells the program that a screen reader listens and writes down every
notification the program raises, with its processing and kind, and every
element the focus comes to, by name. uiaclient.exe first asks the window for its UI Automation root, as a
screen reader does at start. Then each row of STEPS sends its keys or
clicks, and the events it raised must be the row's: the notifications
exactly, in order and once each; the focus names in order among the focus
events. A result said by the focus arriving raises no notification; every
notification is one that cuts off stale speech (NOTICE).

The system's sound scheme is set as a new Windows has it, and Wine's relay
trace counts the sounds played (PlaySoundW): none for a step window, one for
the error box (Windows' own error sound), while the reader listens.

Then the program runs once more with Wine's own UIAutomationCore, and
uiatree.exe reads the main window's elements from its own process through
Wine's UI Automation client, as NVDA and Narrator reach them: the same
elements as the stand-in's walk where Wine can walk them; Wine 10 reaches
the window's own element alone, which must be the main window.

Prints "SKIPPED: ..." and exits 0 only when Wine or Xvfb is missing; with
CI=true it fails then.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from wine import (MAIN_TITLE, PLAY_BUTTON, STEP_BOX, STEP_TITLE, click,  # noqa: E402
                  windows_view, wine_env, wineserver_wait)
sys.path.insert(0, os.path.join(HERE, "..", "x11"))
from desktop_test import Failure, Skip, XServer, cannot_run, wait_for  # noqa: E402
from phrases import phrase_regex  # noqa: E402

# What a reader finds in the main window after Space and Enter: each
# control by its Turkish name and kind, the board and the total as one
# element each, the parked focus naming the last result.
MAIN_WINDOW = [
    "Window: Zorvik v1.0", "Image: Zorvik logosu", "Image: Soroban: {sum}",
    "Text: Toplam: {sum}", "Focused Text: Toplam: {sum}", "Button: Başlat",
    "Button: Sıfırla", "Button: Sonuç Göster", "Button: Oynat",
    "CheckBox: Göster ve Bekle", "CheckBox: Enter ile Oynat",
    "Edit: Hesaplanacak Sayılar", "Spinner: Kaç Sayı Hesaplanacak",
    "Spinner: Sayı Aralığı başlangıcı", "Spinner: Sayı Aralığı sonu",
    "Spinner: Font Boyutu", "StatusBar: "]

# Each action: xdotool keys, or a click on "step box", "play" or "Devam";
# then what it raises: "notify TEXT", "focus NAME" or "said TEXT" (one of the
# two). <a> takes a number from what is raised, {a} is that number, {sum} is
# a + b. The phrases are the ones Orca says (tests/x11/orca_speech.py):
# where Orca hears a notice appear, a UI Automation client gets a
# notification; where Orca hears the focus arrive, so does it.
STEPS = [
    ("space", ["focus Yeni alıştırma, 2 sayı: <a>, <b>"]),  # the focus comes to the parked edit
    ("Return", ["notify Toplam: {sum}"]),  # it rests there from here on
    ("Return", ["notify Toplam: {sum}"]),  # the same total, said again
    ("ask Zorvik v1.0", MAIN_WINDOW),
    ("space", ["notify Yeni alıştırma, 2 sayı: <a>, <b>"]),
    ("Escape", ["notify Tahta ve liste sıfırlandı"]),
    ("Tab", ["focus Kaç Sayı Hesaplanacak"]),
    ("Escape", ["notify Tahta ve liste sıfırlandı"]),  # the focus stays on the spin box
    ("Tab Tab Tab Tab Tab", ["focus Başlat"]),
    ("Escape", ["notify Tahta ve liste sıfırlandı"]),  # and on a button
    ("space", ["focus Yeni alıştırma, 2 sayı: <a>, <b>"]),
    ("Return", ["notify Toplam: {sum}"]),
    # Ticked with the mouse: the focus comes back to the parked edit.
    ("step box", ["focus Göster ve Bekle işaretli"]),
    ("Return", ["focus Devam"]),  # the first step: its message is its number
    # A dialog whose message is read once, from its label alone.
    ("ask Bilgi", ["Dialog: Bilgi", "Text once: {a} hesaplandı.", "Focused Button: Devam"]),
    # "Devam" is clicked: under Wine, openbox may give the keyboard back to
    # the main window while the step window is up, which Windows does not.
    ("Devam", ["notify Toplam: {sum}", "focus Devam"]),  # the running total first
    # The main window again. Windows gives it activation back as the step
    # window closes, before the summation has parked the focus, which then
    # says an old result: the new one comes as a notification. Where the
    # activation comes later, the focus arriving says it.
    ("Devam", ["said Toplam: {sum}"]),
    ("step box", ["focus Göster ve Bekle işaretli değil"]),
    # A playback: each running total as the board shows it, then the focus
    # comes back from the button to the parked edit, which names the total.
    ("play", ["notify Toplam: {a}", "notify Toplam: {sum}", "focus Toplam: {sum}"]),
    # Enter after "Oynat" plays again; the focus rests on the parked edit, so
    # the last total, said as the board shows it, is not said again.
    ("Return", ["notify Toplam: {a}", "notify Toplam: {sum}"]),
    ("Escape", ["notify Tahta ve liste sıfırlandı"]),
    # A line that does not convert: the error box reads as a dialog with its
    # message.
    ("list", ["focus Hesaplanacak Sayılar"]),
    ("1 minus Tab", []),
    ("Return", ["focus OK"]),
    ("ask Zorvik - Toplama ve Çıkarma", [
        "Dialog: Zorvik - Toplama ve Çıkarma",
        "Text once: '1-' is not a valid integer value.", "Focused Button: OK"]),
    ("Return", []),
    ("Escape", ["notify Tahta ve liste sıfırlandı"]),
]

# UI Automation's control types, by the names the rows give them.
KINDS = {"Button": 50000, "CheckBox": 50002, "Edit": 50004, "Image": 50006,
         "Spinner": 50016, "StatusBar": 50017, "Text": 50020, "Window": 50032,
         "Dialog": 50032}

# The sounds of the system's scheme, as a new Windows sets them: Qt plays
# one only when the scheme names a file for it.
SOUND_SCHEME = {"SystemAsterisk": "Windows Background.wav",
                "SystemHand": "Windows Foreground.wav",
                "SystemExclamation": "Windows Background.wav"}
# Each sound played is a call of winmm's PlaySoundW, which Wine's relay
# trace writes down. Only the error box may chime (Windows' own error
# sound); a step window never does.
PLAY_SOUND = re.compile(r":Call winmm\.PlaySoundW\(")
CHIMES = "focus OK"  # the row that opens the error box

# How every notification is raised: to be said at once, cutting off what
# was still being said, and "other", which a reader says as it is. This is
# what Qt 6.8 raises for an announcement that is assertive.
NOTICE = ("ImportantAll", "Other")

DEVAM_BUTTON = (8 + 52, 72 + 17)  # in the step window's client area
LIST = (1030, 300)  # the number list, in the main window's client area
WAIT = 30.0  # the longest any one row may take to raise its events
SETTLE = 1.0  # seconds without a new event: the row has raised all it will
GLUE = 2.5  # a playback's two-second pause can fall between two events


def phrase_pattern(template, known):
    return re.compile(phrase_regex(template, known))


def match_row(events, templates, known):
    """The numbers taken if the row's events are all there: every
    notification of the row in order with none besides, every focus name in
    order among the focus events. None while something is still missing;
    raises Failure when what was raised can no longer become the row."""
    taken = dict(known)
    notified = [e for e in events if e.startswith("notify ")]
    said_by_notice = any(phrase_pattern("notify " + t[5:], taken).fullmatch(e)
                         for t in templates if t.startswith("said ") for e in notified)
    templates = [("notify " if said_by_notice else "focus ") + t[5:] if t.startswith("said ")
                 else t for t in templates]
    focused = [e for e in events if e.startswith("focus ")]
    want_notified = [t for t in templates if t.startswith("notify ")]
    want_focused = [t for t in templates if t.startswith("focus ")]
    for index, event in enumerate(notified):
        if index >= len(want_notified):
            raise Failure(f"raised more than the row's notifications: {events}")
        match = phrase_pattern(want_notified[index], taken).fullmatch(event)
        if not match:
            raise Failure(f"raised '{event}' where '{want_notified[index]}' was due: {events}")
        taken.update({k: int(v) for k, v in match.groupdict().items()})
    if len(notified) < len(want_notified):
        return None
    start = 0
    for template in want_focused:
        for index in range(start, len(focused)):
            match = phrase_pattern(template, taken).fullmatch(focused[index])
            if match:
                taken.update({k: int(v) for k, v in match.groupdict().items()})
                start = index + 1
                break
        else:
            return None
    return taken


def read_tree(path, start):
    """The elements of the window the stand-in wrote last, from start on:
    dicts of kind, name, description, help text, dialog and focused."""
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            lines = f.read().splitlines()[start:]
    except FileNotFoundError:
        return None
    if "end" not in lines:
        return None
    elements = []
    for line in lines[lines.index("window") + 1:lines.index("end")]:
        depth, kind, name, description, help_text, dialog, focused = line.split("\t")
        elements.append({"kind": int(kind), "name": name, "description": description,
                         "help": help_text, "dialog": dialog == "1", "focused": focused == "1"})
    return elements, start + len(lines)


def check_tree(elements, templates, known):
    """Each row's element is there once; a "once" text is in no other
    element's name, description or help text either. Only the elements a
    row calls focused have the focus (a window has it while it is active)."""
    for template in templates:
        head, text = template.split(": ", 1)
        words = head.split()
        pattern = phrase_pattern(text, known)
        kind = KINDS[words[-1] if words[-1] != "once" else words[-2]]
        window = words[-1] in ("Window", "Dialog")
        found = [e for e in elements if e["kind"] == kind and pattern.fullmatch(e["name"])
                 and (window or e["focused"] == ("Focused" in words))
                 and (not window or e["dialog"] == (words[-1] == "Dialog"))]
        if len(found) != 1:
            raise Failure(f"'{template}': {len(found)} such elements in {elements}")
        if "once" in words:
            times = sum(1 for e in elements for field in ("name", "description", "help")
                        if pattern.search(e[field]))
            if times != 1:
                raise Failure(f"'{text}' is read {times} times: {elements}")


class Events:
    """The stand-in's file, read as it grows."""

    def __init__(self, path):
        self.path, self.read_to, self.last_change = path, 0, time.monotonic()

    def new(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self.read_to)
                data = f.read()
        except FileNotFoundError:
            return []
        end = data.rfind(b"\n") + 1
        if end:
            self.read_to += end
            self.last_change = time.monotonic()
        return [notice_text(line) for line in data[:end].decode("utf-8", "replace").splitlines()]


def notice_text(line):
    """A notification's line as the rows have it, "notify TEXT", once it is
    known to cut off what the reader was still saying: a result that waited
    its turn behind stale speech would come too late."""
    if not line.startswith("notify "):
        return line
    _, processing, kind, text = (line.split(" ", 3) + [""])[:4]
    if (processing, kind) != NOTICE:
        raise Failure(f"'{text}' raised as {processing}, {kind}, where a result is "
                      f"{', '.join(NOTICE)}")
    return "notify " + text


def copy_prefix(prefix, into, standin):
    """The shared prefix, linked rather than copied (it is most of a
    gigabyte), with its own registry files and the stand-in in place of
    Wine's UIAutomationCore."""
    shutil.copytree(prefix, into, symlinks=True, copy_function=os.link,
                    ignore=shutil.ignore_patterns("wineserver"))
    for name in os.listdir(into):
        if name.endswith(".reg"):
            os.unlink(os.path.join(into, name))
            shutil.copy2(os.path.join(prefix, name), os.path.join(into, name))
    target = os.path.join(into, "drive_c", "windows", "system32", "uiautomationcore.dll")
    os.unlink(target)
    shutil.copy(standin, target)


def set_sound_scheme(env):
    """The system's sounds as a new Windows has them, and Wine's relay
    trace of PlaySoundW alone."""
    keys = [(f"HKCU\\AppEvents\\Schemes\\Apps\\.Default\\{event}\\.Current",
             ["/ve", "/d", f"C:\\Windows\\Media\\{sound}"])
            for event, sound in SOUND_SCHEME.items()]
    keys.append(("HKCU\\Software\\Wine\\Debug", ["/v", "RelayInclude", "/d", "winmm.PlaySoundW"]))
    for key, value in keys:
        subprocess.run(["wine", "reg", "add", key, *value, "/f"], env=env, check=True,
                       timeout=60, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wineserver_wait(env)


def sounds_played(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return sum(1 for line in f if PLAY_SOUND.search(line))
    except FileNotFoundError:
        return 0


def end_session(server, env, work):
    """The X server, Wine's server and the work folder of one run go."""
    server.close()
    if env:
        subprocess.run(["wineserver", "-k"], env=env, check=False)
        wineserver_wait(env)
    shutil.rmtree(work, ignore_errors=True)


def act(server, main, action, prefix, wininfo):
    if action == "list":
        click(server, main, LIST)
    elif action == "step box":
        click(server, main, STEP_BOX)
    elif action == "play":
        click(server, main, PLAY_BUTTON)
    elif action == "Devam":
        # Where Windows has the step window's client area: openbox's frame
        # around a Wine window says nothing of it.
        server.shown_window(STEP_TITLE)
        _, (step,) = windows_view(prefix, server, wininfo, STEP_TITLE)
        left, top = step["client"][:2]
        server.xdotool("mousemove", "--sync", str(left + DEVAM_BUTTON[0]),
                       str(top + DEVAM_BUTTON[1]), "click", "1")
    else:
        server.xdotool("key", "--delay", "100", *action.split())


def check(prefix, exe, standin, client, wininfo):
    if not shutil.which("wine"):
        raise Skip("wine not found (scripts/windows.sh installs it)")
    # Beside the shared prefix: its copy is made of hard links, which /tmp,
    # a file system of its own in the Debian 13 root, cannot hold.
    work = tempfile.mkdtemp(prefix="zorvik-uia-", dir=os.path.dirname(prefix))
    own_prefix = os.path.join(work, "prefix")
    server = XServer((1280, 1024))
    env = None
    try:
        copy_prefix(prefix, own_prefix, standin)
        server.start_window_manager()
        env = wine_env(own_prefix, server.display)
        env["WINEDLLOVERRIDES"] += ";uiautomationcore=n"
        log = os.path.join(work, "events.txt")
        env["ZORVIK_UIA_EVENTS"] = log
        tree = os.path.join(work, "tree.txt")
        env["ZORVIK_UIA_TREE"] = tree
        set_sound_scheme(env)
        relay = os.path.join(work, "relay.txt")
        with open(relay, "w") as trace:
            program = server.start(["wine", exe], env=dict(env, WINEDEBUG="-all,+relay"),
                                   stdout=subprocess.DEVNULL, stderr=trace)
        main = server.shown_window(MAIN_TITLE)

        def ask(title):
            """Asks the window for its root, as a screen reader does when
            it meets it; the stand-in writes the window's elements then."""
            asked = subprocess.run(["wine", client, title], env=env, timeout=60,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if asked.returncode != 0:
                raise Failure(f"uiaclient could not ask the window '{title}' "
                              f"({asked.returncode})")
        ask(MAIN_TITLE)
        tree_read = wait_for("the window's elements", lambda: read_tree(tree, 0))[1]
        events = Events(log)
        known = {}
        for action, templates in STEPS:
            time.sleep(SETTLE)
            leftover = events.new()
            if leftover:
                raise Failure(f"before {action}: raised {leftover}")
            if action.startswith("ask "):
                ask(action[4:])
                read = wait_for(f"{action}: the elements", lambda: read_tree(tree, tree_read))
                elements, tree_read = read
                check_tree(elements, templates, known)
                print(f"  {action}: {len(elements)} elements, as they should be")
                continue
            played = sounds_played(relay)
            act(server, main, action, own_prefix, wininfo)
            heard = []

            def done():
                heard.extend(events.new())
                return match_row(heard, templates, known) is not None
            try:
                wait_for(f"{action}: {templates}", done, timeout=WAIT)
            except Failure as failure:
                raise Failure(f"{action}: {failure}; raised {heard}")
            # Nothing more may follow: no result is raised twice.
            while time.monotonic() - events.last_change < (GLUE if action in ("play", "Return")
                                                           else SETTLE):
                time.sleep(0.1)
                heard.extend(events.new())
            result = match_row(heard, templates, known)
            if result is None:
                raise Failure(f"{action}: raised {heard}")
            # While a reader listens, as with NVDA or Narrator running.
            chimes = sounds_played(relay) - played
            if chimes != (1 if CHIMES in templates else 0):
                raise Failure(f"{action}: {chimes} sounds played (PlaySoundW)")
            known.update(result)
            if "a" in known and "b" in known:
                known["sum"] = known["a"] + known["b"]
            print(f"  {action}: {' | '.join(heard)}")
            if program.poll() is not None:
                raise Failure(f"the program ended ({program.returncode})")
        print(f"PASS: {len(STEPS)} actions raised what a screen reader speaks")
    finally:
        end_session(server, env, work)


def check_across_processes(prefix, exe, tree_client):
    """The main window's elements as Wine's own UI Automation client reads
    them from another process, after Space and Enter."""
    work = tempfile.mkdtemp(prefix="zorvik-uia-")
    server = XServer((1280, 1024))
    env = None
    try:
        server.start_window_manager()
        env = wine_env(prefix, server.display)
        program = server.start(["wine", exe], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
        server.shown_window(MAIN_TITLE)
        server.xdotool("key", "--delay", "100", "space", "Return")
        time.sleep(SETTLE)
        out = os.path.join(work, "tree.txt")
        try:
            done = subprocess.run(["wine", tree_client, "tree.txt", MAIN_TITLE], cwd=work,
                                  env=env, timeout=60, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
            ended = f"ended with {done.returncode}"
        except subprocess.TimeoutExpired:
            ended = "had not ended after 60 s"
        try:
            with open(out, encoding="utf-8", errors="replace") as f:
                lines = f.read().splitlines()
        except FileNotFoundError:
            lines = []
        read = read_tree(out, 0)
        if read is None:
            raise Failure(f"uiatree {ended}, having read {len(lines)} lines: {lines}")
        elements = read[0]
        if len(elements) == 1:
            # Wine 10 reaches the window's own element from another process
            # (Wine 8 hung there for good) but goes no further: its element
            # for the window's handle cannot go to a first child, its
            # RawViewWalker and GetCurrentPropertyValue are stubs.
            check_tree(elements, MAIN_WINDOW[:1], {})
            print("  from another process, through Wine's UI Automation: the window "
                  f"'{elements[0]['name']}' alone; Wine navigates no further into it")
        else:
            totals = [re.fullmatch(r"Toplam: (\d+)", e["name"]) for e in elements]
            known = {"sum": next((int(m.group(1)) for m in totals if m), -1)}
            check_tree(elements, MAIN_WINDOW, known)
            print(f"  from another process, through Wine's UI Automation: {len(elements)} "
                  "elements, as they should be")
        if program.poll() is not None:
            raise Failure(f"the program ended ({program.returncode})")
    finally:
        end_session(server, env, work)


if __name__ == "__main__":
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    try:
        check(os.path.abspath(sys.argv[1]), *sys.argv[2:6])
        check_across_processes(os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[6])
    except Skip as skip:
        sys.exit(cannot_run(skip))
    except Failure as failure:
        print(f"FAIL: {failure}")
        sys.exit(1)
