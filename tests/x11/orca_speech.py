#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a blind learner hears: the real program under the real Orca.

Starts a private X server with openbox, its own session bus (which starts the
accessibility bus), a sound server whose only sink plays nothing,
speech-dispatcher and Orca in Turkish with a debug file, then the program.
Sends the keys of each row of STEPS with xdotool and reads what Orca spoke
from the debug file's "SPEECH OUTPUT" lines: each phrase of the row, in its
order and once, nothing else, nothing twice and nothing in English.

Usage: orca_speech.py PROGRAM
With ZORVIK_ORCA_DEBUG_FILE set, a failure leaves Orca's debug file there.
When no X server can be started or another Orca already runs for this user
(Orca allows one per user), prints "SKIPPED: ..." and ends with 0, or with
CI=true fails.
"""

import ctypes
import os
import re
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import threading
import time
import tty

from desktop_test import Failure, cannot_run, wait_for
from phrases import phrase_regex
from xvfb import start_xvfb

# The keys of each action and all that Orca may say then besides the keys'
# names, in that order (a tuple: those in any order), each once; "..." lets
# other things be said too. <a> takes a number from what is said, {a} is that
# number, {sum} is a + b.
# KP_Divide is Orca's click key (desktop layout).
STEPS = [
    ("space", ["Yeni alıştırma, 2 sayı: <a>, <b>"]),  # the focus comes to the parked edit
    ("Return", ["Toplam: {sum}"]),  # the focus rests there from here on
    ("Return", ["Toplam: {sum}"]),
    ("space", ["Yeni alıştırma, 2 sayı: <a>, <b>"]),
    ("Escape", ["Tahta ve liste sıfırlandı"]),
    ("Escape", ["Tahta ve liste sıfırlandı"]),
    ("Tab", ["Kaç Sayı Hesaplanacak 2"]),
    ("Up", ["3"]), ("Up", ["4"]), ("Up", ["5"]),
    ("Down", ["4"]), ("Down", ["3"]), ("Down", ["2"]),
    ("Escape", ["Tahta ve liste sıfırlandı"]),  # the focus stays on the spin box
    # Orca keeps quiet about a value it has just said, even of another box:
    # the range's start goes down first, away from the count's 2.
    ("Tab", ["Sayı Aralığı başlangıcı 1"]),
    ("Down", ["0"]), ("Up", ["1"]),
    ("Tab", ["Sayı Aralığı sonu 200", "Son değer sayılara dahil değil"]),
    ("Prior", ["201"]), ("Next", ["200"]),  # Page Up and Page Down step by one too
    ("Up", ["201"]), ("Down", ["200"]),
    ("Tab", ["Font Boyutu 40"]),
    ("Up", ["41"]),
    ("Tab Tab", ["...", "Başlat"]),
    ("Escape", ["Tahta ve liste sıfırlandı"]),  # and on a button
    # A total of 0 is a total, not a refused negative one.
    ("Tab", ["Sonuç Göster"]),
    ("Tab", ["Hesaplanacak Sayılar"]),
    ("5 Return minus 5 Tab", ["Sıfırla"]),
    ("Return", ["Toplam: 0"]),
    ("Return", ["Toplam: 0"]),
    ("space", ["Yeni alıştırma, 2 sayı: <a>, <b>"]),
    ("shift+Tab", ["Göster ve Bekle"]),
    # Orca may say that it found no place to click, and clicks all the same.
    ("KP_Divide", ["...", "Göster ve Bekle işaretli"]),
    # The step window's name holds its message.
    ("Return", ["uyarı Bilgi: {a} hesaplandı", "Devam"]),
    # Orca 43 says the running total before the window, Orca 48 after it:
    # an announcement waits behind a window's own events there. Orca 51 names
    # the role of the same window once.
    ("Return", [("Toplam: {sum}", "[uyarı ]Bilgi: {b} hesaplandı", "Devam")]),
    ("Return", ["Zorvik v1.0", "Toplam: {sum}"]),  # the main window again
    ("space", ["Yeni alıştırma, 2 sayı: <a>, <b>"]),  # the focus rests there after the steps
    ("shift+Tab", ["Göster ve Bekle"]),
    ("KP_Divide", ["...", "Göster ve Bekle işaretli değil"]),
    # A playback ends by parking the focus: coming from elsewhere, it names
    # the total again, which also tells that the playback is over.
    ("shift+Tab shift+Tab", ["...", "Oynat"]),
    ("KP_Divide", ["...", "Toplam: {a}", "Toplam: {sum}", "Toplam: {sum}"]),
    ("Tab", ["Kaç Sayı Hesaplanacak 2"]),
    ("Return", ["Toplam: {a}", "Toplam: {sum}", "Toplam: {sum}"]),  # after "Oynat", Enter plays
    ("Escape", ["Tahta ve liste sıfırlandı"]),
    # Esc on a spin box and on a button right after another result than its
    # own: the parked edit, named with that result, is renamed away from the
    # focus, which no reader says.
    ("space", ["Yeni alıştırma, 2 sayı: <a>, <b>"]),
    ("Tab", ["Kaç Sayı Hesaplanacak 2"]),
    ("Escape", ["Tahta ve liste sıfırlandı"]),
    ("space", ["Yeni alıştırma, 2 sayı: <a>, <b>"]),
    ("Return", ["Toplam: {sum}"]),
    ("Tab", ["Kaç Sayı Hesaplanacak 2"]),
    ("Escape", ["Tahta ve liste sıfırlandı"]),
    ("space", ["Yeni alıştırma, 2 sayı: <a>, <b>"]),
    ("shift+Tab shift+Tab", ["...", "Oynat"]),
    ("Escape", ["Tahta ve liste sıfırlandı"]),
    ("Tab Tab", ["...", "Tahta ve liste sıfırlandı"]),  # back to the parked edit
    ("space", ["Yeni alıştırma, 2 sayı: <a>, <b>"]),
    ("Return", ["Toplam: {sum}"]),
    ("shift+Tab shift+Tab", ["...", "Oynat"]),
    ("Escape", ["Tahta ve liste sıfırlandı"]),
]

# What Orca adds to a phrase: the role of what it reads, in Turkish, and a
# full stop.
ROLES = ("etiket", "düğme", "çevirme düğmesi", "çerçeve", "metin", "denetim kutusu işaretli",
         "denetim kutusu işaretli değil")
# The parked edit's description, which Orca 48 reads after its name as the
# focus comes to it (Orca 43 does not).
LEGEND = "Aralık Çubuğu: Başlat. Enter: Sonuç Göster. Esc: Sıfırla."
# The key binding Orca 51 reads after a button's name and role, as its own
# utterance: Qt 6.11 gives the focused button of the step window the action
# "SetFocus" with the key "Enter", which indeed presses it.
BINDING = "Enter"
# Words that would mean something was read out in English.
ENGLISH = re.compile(r"\b(label|push button|button|alert|spin button|check box|notification|"
                     r"status bar|frame|text)\b")

# A busy machine makes everything slow, so no wait has a fixed budget: it
# fails once Orca has shown no sign of work (its debug lines, the processor
# time it uses) for WAIT seconds, or after LONGEST.
WAIT = 15.0
LONGEST = 120.0
# Orca has said all it will once it has not worked for SETTLE seconds, or for
# twice the longest pause it made on the way to the phrases, should the
# machine be that slow; SETTLE_MOST at most.
SETTLE = 0.8
SETTLE_MOST = 5.0
SESSION = 240.0  # the whole desktop's time, should all else fail
# A Turkish learner's locale: Orca 48 speaks its own words in it, and only in
# it (LANGUAGE=tr alone leaves them English).
LOCALE = "tr_TR.UTF-8"
INNER = "ZORVIK_ORCA_INNER"
SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*?)' ?(?:\{.*)?$")
# What Orca 48 and Orca 51 write every 2 s (and every minute) whatever happens.
HOUSEKEEPING = re.compile(rb" - [A-Za-z]+: (?:Clearing (?:local )?cache\.|Invalidating caches "
                          rb".* Reason: Automatic interval-based clearing\.)$")
# Orca's handling of a key press, where it says the key's name (and what a
# command key of its own did).
KEY_PRESS = re.compile(r"^(vvvvv|\^\^\^\^\^) PROCESS ATSPI_KEY_PRESSED_EVENT")
TOOLS = ("dbus-run-session", "openbox", "xdotool", "xprop", "pulseaudio", "speech-dispatcher",
         "orca")


def is_socket(path):
    return os.path.exists(path) and stat.S_ISSOCK(os.stat(path).st_mode)


def cpu_time(*processes):
    """The processor time the processes have used so far, in clock ticks.
    Orca uses none while idle."""
    ticks = 0
    for process in processes:
        try:
            with open(f"/proc/{process.pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            ticks += int(fields[11]) + int(fields[12])  # utime, stime
        except (OSError, IndexError, ValueError):
            pass  # ended: a wait on it ends without progress
    return ticks


def stop(process):
    """Ends a process this script started: politely, then not."""
    if process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=3)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def outer(program):
    missing = [tool for tool in TOOLS if not shutil.which(tool)]
    if missing:
        print(f"FAIL: {', '.join(missing)} missing (scripts/setup.sh installs them)")
        return 1
    if "tr_TR.utf8" not in subprocess.run(["locale", "-a"], capture_output=True,
                                          text=True).stdout.split():
        print(f"FAIL: the locale {LOCALE} is missing (scripts/setup.sh generates it)")
        return 1
    if subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                      stdout=subprocess.DEVNULL).returncode == 0:
        return cannot_run("an Orca runs for this user already, and Orca allows only one")
    server, display = start_xvfb((1280, 800), 2 * WAIT, new_session=True)
    if not server:
        return cannot_run("no X server could be started (Xvfb)")
    try:
        env = {k: v for k, v in os.environ.items()
               if k not in ("QT_QPA_PLATFORM", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY",
                            "DBUS_SESSION_BUS_ADDRESS")}
        env.update(DISPLAY=display, **{INNER: "1"})
        # Everything the session starts stays in its process group, which is
        # ended as a whole should the session itself hang.
        session = subprocess.Popen(["dbus-run-session", "--", sys.executable,
                                    os.path.abspath(__file__), program],
                                   env=env, start_new_session=True)
        try:
            return session.wait(timeout=SESSION)
        except subprocess.TimeoutExpired:
            print(f"FAIL: the session did not end within {SESSION:.0f} seconds")
            os.killpg(session.pid, signal.SIGKILL)
            session.wait()
            return 1
    finally:
        stop(server)


class Desktop:
    """A learner's desktop, from the window manager to Orca, in a directory of
    its own, and what Orca has said."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="zorvik-orca-")
        self.children = []
        self.orca = self.program = None
        self.lock = threading.Lock()
        self.written, self.read = b"", 0
        self.scanned = self.worked = 0
        self.in_key_press = False
        self.terminal = None
        self.xlib = None

    def start_all(self, program):
        runtime = os.path.join(self.dir, "run")
        os.mkdir(runtime, 0o700)
        pulse_socket = os.path.join(runtime, "pulse.socket")
        speech_socket = os.path.join(runtime, "speechd.socket")
        self.env = dict(os.environ, HOME=self.dir, XDG_RUNTIME_DIR=runtime,
                        XDG_CONFIG_HOME=os.path.join(self.dir, "config"),
                        XDG_DATA_HOME=os.path.join(self.dir, "data"),
                        XDG_CACHE_HOME=os.path.join(self.dir, "cache"),
                        PULSE_SERVER="unix:" + pulse_socket,
                        SPEECHD_ADDRESS="unix_socket:" + speech_socket,
                        LANG=LOCALE)
        self.env.pop("LANGUAGE", None)
        self.env.pop("LC_ALL", None)
        del self.env[INNER]
        openbox = self.start("openbox", "--sm-disable")
        wait_for("openbox to manage the screen", lambda: "window id" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
            capture_output=True, text=True).stdout, WAIT, lambda: cpu_time(openbox), LONGEST)
        # Without a sink Orca waits about 30 s at its first utterance.
        sound = self.start("pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                           "--use-pid-file=no", "-L", "module-null-sink", "-L",
                           f"module-native-protocol-unix auth-anonymous=1 socket={pulse_socket}")
        wait_for("the sound server", lambda: is_socket(pulse_socket), WAIT,
                 lambda: cpu_time(sound), LONGEST)
        speech = self.start("speech-dispatcher", "--run-single", "--timeout", "0",
                            "--log-level", "1", "--communication-method", "unix_socket",
                            "--socket-path", speech_socket,
                            "--pid-file", os.path.join(runtime, "speechd.pid"))
        wait_for("speech-dispatcher", lambda: is_socket(speech_socket), WAIT,
                 lambda: cpu_time(speech), LONGEST)
        # Orca writes its debug file through a buffer that it flushes for a
        # terminal only, line by line; so the file is a terminal read here.
        # Its far end stays open: a terminal that no one has open cannot be
        # read.
        self.terminal, far_end = os.openpty()
        tty.setraw(far_end)
        self.far_end = far_end
        threading.Thread(target=self._drain, daemon=True).start()
        self.orca = self.start("orca", "--user-prefs", os.path.join(self.dir, "orca"),
                               "--debug-file", os.ttyname(far_end))
        self.hear([], "Orca to start", lambda heard: heard)
        self.program = self.start(program, env=dict(self.env, QT_QPA_PLATFORM="xcb",
                                                     QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        # Until then the program's own work counts too: afterwards its caret
        # blinks, and Orca's lines tell of its work.
        # Orca 51 says it without the full stop.
        self.hear([], "the program's first focus",
                  lambda heard: any(u.rstrip(".") == "Başlat düğme" for u in heard),
                  working=[self.program])

    def keycodes(self, keys):
        """A key with its modifiers ("shift+Tab") as the keycodes that carry
        them unshifted. Sent by name, xdotool (up to its 2016 release) looks
        the keysym up on any level of any key: under xkb-data 2.48 it finds
        KP_Divide on a level that needs Alt and holds Alt down with it."""
        if self.xlib is None:
            self.xlib = ctypes.CDLL("libX11.so.6")
            self.xlib.XOpenDisplay.restype = ctypes.c_void_p
            self.xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
            self.xlib.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                                   ctypes.POINTER(ctypes.c_int)]
            self.xlib.XStringToKeysym.restype = ctypes.c_ulong
            self.xlib.XStringToKeysym.argtypes = [ctypes.c_char_p]
            self.xlib.XkbKeycodeToKeysym.restype = ctypes.c_ulong
            self.xlib.XkbKeycodeToKeysym.argtypes = [ctypes.c_void_p, ctypes.c_ubyte,
                                                     ctypes.c_int, ctypes.c_int]
            self.display = self.xlib.XOpenDisplay(self.env["DISPLAY"].encode())
            if not self.display:
                raise Failure("cannot open the X display to read its keyboard map")
            low, high = ctypes.c_int(), ctypes.c_int()
            self.xlib.XDisplayKeycodes(self.display, low, high)
            self.first_level = {}
            for code in range(high.value, low.value - 1, -1):  # the lowest code wins
                keysym = self.xlib.XkbKeycodeToKeysym(self.display, code, 0, 0)
                if keysym:
                    self.first_level[keysym] = code
        codes = []
        for name in keys.split("+"):
            name = {"shift": "Shift_L", "ctrl": "Control_L", "alt": "Alt_L"}.get(name, name)
            code = self.first_level.get(self.xlib.XStringToKeysym(name.encode()))
            if code is None:
                raise Failure(f"no key gives {name} unshifted")
            # xdotool reads a number that is no key's name as a keycode; "9"
            # (Escape) is the key 9.
            codes.append(f"{code:02d}")
        return "+".join(codes)

    def start(self, *command, env=None):
        with open(os.path.join(self.dir, os.path.basename(command[0]) + ".log"), "w") as log:
            process = subprocess.Popen(command, env=env or self.env, stdout=log,
                                       stderr=subprocess.STDOUT)
        self.children.append(process)
        return process

    def close(self):
        for process in reversed(self.children):
            if process is self.orca:
                process.kill()  # Orca does not end on SIGTERM while it speaks
                process.wait()
            else:
                stop(process)
        if self.xlib is not None and self.display:
            self.xlib.XCloseDisplay(ctypes.c_void_p(self.display))
        if self.terminal is not None:
            os.close(self.far_end)
            os.close(self.terminal)
        shutil.rmtree(self.dir, ignore_errors=True)

    def _drain(self):
        # Read as Orca writes, so that it never waits on a full terminal.
        while True:
            try:
                chunk = os.read(self.terminal, 65536)
            except OSError:
                return
            if not chunk:
                return
            with self.lock:
                self.written += chunk

    def progress(self, working):
        """Grows while Orca or the working processes work: Orca's debug
        lines, but those of its clocked housekeeping, and processor time."""
        with self.lock:
            end = self.written.rfind(b"\n") + 1
            lines = self.written[self.scanned:end].splitlines()
            self.scanned = max(self.scanned, end)
        self.worked += sum(1 for line in lines if not HOUSEKEEPING.search(line))
        return self.worked, cpu_time(self.orca, *working)

    def said(self):
        """What Orca has sent to speech since the last call. What it said as
        it handled a key press ends in a space, as Orca 43 sends a key's
        name (Orca 48 sends it without)."""
        with self.lock:
            end = self.written.rfind(b"\n") + 1
            lines = self.written[self.read:end].decode("utf-8", "replace").splitlines()
            self.read = max(self.read, end)
        heard = []
        for line in lines:
            block = KEY_PRESS.match(line)
            if block:
                self.in_key_press = block.group(1) == "vvvvv"
                continue
            spoken = SPOKEN.search(line)
            if spoken:
                text = spoken.group(1).rstrip(" ")
                heard.append(text + " " if self.in_key_press else text)
        return heard

    def hear(self, keys, what, done, wrong=lambda heard: None, working=()):
        """Sends keys, then gathers what Orca says until done(heard) holds and
        Orca has settled; fails at once when wrong(heard) tells what no more
        speech can mend."""
        self.said()
        if keys:
            subprocess.run(["xdotool", "key", "--delay", "60", *map(self.keycodes, keys)],
                           env=self.env, check=True, timeout=LONGEST)
        heard = []
        last = {"at": time.monotonic(), "reading": self.progress(working),
                "longest pause": 0.0}

        def progress():
            reading, now = self.progress(working), time.monotonic()
            if reading != last["reading"]:
                last["longest pause"] = max(last["longest pause"], now - last["at"])
                last.update(at=now, reading=reading)
            return reading

        def finished():
            heard.extend(self.said())
            return wrong(heard) or done(heard)
        try:
            wait_for(what, finished, WAIT, progress, LONGEST)
        except Failure as failure:
            raise Failure(f"{failure}; Orca said {heard}") from None
        mistake = wrong(heard)
        if mistake:
            raise Failure(mistake)
        settle = min(SETTLE_MOST, max(SETTLE, 2 * last["longest pause"]))

        def settled():
            progress()
            return time.monotonic() - last["at"] >= settle
        wait_for(f"Orca to fall silent after {what}", settled, LONGEST)
        heard.extend(self.said())
        return heard


# A role word within what Orca says.
ROLE_WORD = re.compile(r" (?:%s)(?=[ .]|$)"
                       % "|".join(map(re.escape, sorted(ROLES, key=len, reverse=True))))


class Phrase:
    """A phrase as Orca says it: with the role of what it reads after it
    (Orca 43) or between its name and its value (Orca 48), a full stop, and
    after the parked edit's name its legend (Orca 48). What a template holds
    in brackets may be left out."""

    def __init__(self, template, known):
        pieces = re.split(r"\[([^]]*)\]", template)
        pattern = "".join(phrase_regex(piece, known) if even % 2 == 0
                          else f"(?:{phrase_regex(piece, known)})?"
                          for even, piece in enumerate(pieces))
        self.pattern = re.compile(rf"{pattern}\.?(?: {re.escape(LEGEND)})?")

    def fullmatch(self, utterance):
        return self.pattern.fullmatch(ROLE_WORD.sub("", utterance))


def phrases(templates):
    """The phrases of a row, groups opened up, without "..."."""
    flat = []
    for entry in templates:
        flat.extend(entry if isinstance(entry, tuple) else [entry])
    return [t for t in flat if t != "..."]


def in_order(heard, templates, known):
    """Where each phrase was heard, in order (the phrases of a group in any
    order among themselves); numbers taken are added to known. None while a
    phrase is still missing."""
    found, start, taken = [], 0, dict(known)
    for entry in templates:
        if entry == "...":
            continue
        group = []
        for template in entry if isinstance(entry, tuple) else (entry,):
            pattern = Phrase(template, taken)
            for index in range(start, len(heard)):
                match = pattern.fullmatch(heard[index])
                if match and index not in group:
                    taken.update({k: int(v) for k, v in match.groupdict().items()})
                    group.append(index)
                    break
            else:
                return None
        found.extend(group)
        start = max(group) + 1
    known.update(taken)
    if "a" in known and "b" in known:
        known["sum"] = known["a"] + known["b"]
    return found


def mistake(keys, heard, templates, known, complete=True):
    """What is wrong with what was heard after keys, or None. Until complete,
    only what more speech cannot mend."""
    # Echoes of the keys pressed end in a space; everything else is read, but
    # a button's key binding right after the button.
    read = [u for i, u in enumerate(heard) if not u.endswith(" ")
            and not (u == BINDING and i > 0 and heard[i - 1].endswith(" düğme"))]
    named = phrases(templates)
    patterns = [Phrase(t, known) for t in named]
    for template, pattern in zip(named, patterns):
        times = sum(1 for u in read if pattern.fullmatch(u))
        if times > named.count(template) or (complete and times != named.count(template)):
            return f"{keys}: '{template}' said {times} times: {heard}"
    if "..." not in templates:
        extra = [u for u in read if not any(p.fullmatch(u) for p in patterns)]
        if extra:
            return f"{keys}: also said {extra}: {heard}"
    repeated = {u for u in read if read.count(u) > 1}
    if repeated:
        return f"{keys}: said twice: {sorted(repeated)} in {heard}"
    english = [u for u in heard if ENGLISH.search(u)]
    if english:
        return f"{keys}: said in English: {english}"
    return None


def inner(program):
    desktop = Desktop()
    started = time.monotonic()
    try:
        desktop.start_all(program)
        known = {}
        for keys, templates in STEPS:
            heard = desktop.hear(
                keys.split(), f"{keys}: {templates}",
                lambda h: in_order(h, templates, known) is not None,
                lambda h: mistake(keys, h, templates, known, complete=False))
            failure = mistake(keys, heard, templates, known)
            if failure:
                raise Failure(failure)
            print(f"{keys}: {' | '.join(heard)}")
    except Failure as failure:
        print(f"FAIL: {failure}")
        keep = os.environ.get("ZORVIK_ORCA_DEBUG_FILE")
        if keep:
            with open(keep, "wb") as f:
                f.write(desktop.written)
            print(f"Orca's debug file: {keep}")
        return 1
    finally:
        desktop.close()
    print(f"PASS: {len(STEPS)} actions said as they should be, in "
          f"{time.monotonic() - started:.0f} s")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(inner(sys.argv[1]) if os.environ.get(INNER) else outer(sys.argv[1]))
