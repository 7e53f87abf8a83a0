#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs the real program on a private X server and checks, from outside,
what a user's desktop would show.

    desktop_test.py PROGRAM placement
        Under openbox, the main window's outer frame is centred on the screen
        to the pixel and the step window's outer frame opens at (10, 10),
        also when a Wayland session is advertised; without a window manager
        the same holds for the client areas.
    desktop_test.py PROGRAM platform
        With a Wayland session advertised and an X server reachable, the
        program's window is an X11 window and the Wayland display is never
        contacted; a platform the user chose wins; without an X server the
        program leaves the choice to Qt and says so once on standard error.

Prints "SKIPPED: ..." and exits 0 when no X server can be started here.
"""

import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time

from xvfb import start_xvfb

WAIT = 20.0  # the longest any one wait may take on a loaded machine
MAIN_TITLE = "Zorvik v1.0"
STEP_TITLE = "Bilgi"
# Where the "Göster ve Bekle" box lies in the main window's client area:
# the working panel's left edge plus the box's place, and half its size.
STEP_BOX = (325 + 435 + 7, 447 + 8)


class Failure(Exception):
    pass


class Skip(Exception):
    pass


def cannot_run(reason):
    """Reports a check that cannot run here, and gives its exit status: a
    skip on a developer's machine, a failure in CI (CI=true), where a skipped
    check would let a change land untested."""
    if os.environ.get("CI") == "true":
        print(f"FAIL: cannot run, and CI runs every check: {reason}")
        return 1
    print(f"SKIPPED: {reason}")
    return 0


def wait_for(what, probe, timeout=WAIT, progress=None, cap=None):
    """Polls probe until it holds, for timeout seconds. Given progress, a
    reading that changes while the awaited thing is still on its way, the
    timeout counts from its last change instead, up to cap seconds in all:
    a busy machine is slow but keeps changing it, a hung one does not."""
    start = time.monotonic()
    deadline = start + timeout
    seen = progress() if progress else None
    while True:
        value = probe()
        if value:
            return value
        now = time.monotonic()
        if progress:
            reading = progress()
            if reading != seen:
                seen, deadline = reading, min(now + timeout, start + cap)
        if now > deadline:
            idle = f" ({timeout:.0f} s without progress)" if progress and now < start + cap else ""
            raise Failure(f"timed out after {now - start:.0f} s{idle} waiting for {what}")
        time.sleep(0.05)


def run(env, *command):
    done = subprocess.run(command, env=env, capture_output=True, text=True)
    return done.returncode, done.stdout


class XServer:
    """A private Xvfb on a display number the server picks itself."""

    def __init__(self, size):
        if not shutil.which("Xvfb"):
            raise Skip("Xvfb not found (Debian package xvfb)")
        self.process, display = start_xvfb(size, WAIT)
        self.children = []
        if not display:
            raise Skip("Xvfb did not start")
        self.display = display

    def env(self):
        env = {k: v for k, v in os.environ.items()
               if k not in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE",
                            "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DISPLAY")}
        env["DISPLAY"] = self.display
        return env

    def start(self, command, env=None, **kwargs):
        process = subprocess.Popen(command, env=env or self.env(), **kwargs)
        self.children.append(process)
        return process

    def start_window_manager(self):
        if not shutil.which("openbox"):
            raise Failure("openbox not found (Debian package openbox)")
        self.start(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
        wait_for("openbox to manage the screen",
                 lambda: "window id" in run(self.env(), "xprop", "-root",
                                            "_NET_SUPPORTING_WM_CHECK")[1])

    def root_size(self):
        info = self.window_info("-root")
        return info["Width"], info["Height"]

    def window_info(self, *selector):
        """xwininfo's numbers for a window, or None while there is none."""
        code, out = run(self.env(), "xwininfo", *selector)
        if code != 0:
            return None
        info = {"viewable": "IsViewable" in out}
        for key, pattern in (("x", r"Absolute upper-left X:\s+(-?\d+)"),
                             ("y", r"Absolute upper-left Y:\s+(-?\d+)"),
                             ("Width", r"Width:\s+(\d+)"), ("Height", r"Height:\s+(\d+)"),
                             ("id", r"Window id:\s+(0x[0-9a-f]+)")):
            match = re.search(pattern, out)
            if match:
                info[key] = match.group(1) if key == "id" else int(match.group(1))
        return info

    def shown_window(self, title):
        def probe():
            info = self.window_info("-name", title)
            return info if info and info["viewable"] else None
        return wait_for(f'window "{title}" on {self.display}', probe)

    def frame_extents(self, window_id):
        """(left, right, top, bottom) the window manager gave the window."""
        out = run(self.env(), "xprop", "-id", window_id, "_NET_FRAME_EXTENTS")[1]
        match = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
        return tuple(int(v) for v in match.groups()) if match else None

    def xdotool(self, *args):
        code, out = run(self.env(), "xdotool", *args)
        if code != 0:
            raise Failure(f"xdotool {' '.join(args)} failed: {out}")

    def close(self):
        for process in reversed(getattr(self, "children", [])):
            stop(process)
        stop(self.process)


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def centred(root, outer):
    """The first-show rule: the outer rectangle in the middle of the screen,
    each division rounding toward zero, never left of or above its corner."""
    return (max(0, root[0] // 2 - outer[0] // 2), max(0, root[1] // 2 - outer[1] // 2))


class WaylandSession:
    """An advertised Wayland session whose display accepts clients and never
    answers them: a Qt that chose Wayland is seen connecting, and then waits
    for ever."""

    NAME = "wayland-zorvik"

    def __init__(self):
        self.runtime_dir = tempfile.mkdtemp(prefix="zorvik-runtime-")
        os.chmod(self.runtime_dir, 0o700)
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.listener.bind(os.path.join(self.runtime_dir, self.NAME))
        self.listener.listen()
        self.clients = []
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        try:
            while True:
                self.clients.append(self.listener.accept()[0])
        except OSError:
            pass

    def advertise(self, env):
        env.update(XDG_RUNTIME_DIR=self.runtime_dir, XDG_SESSION_TYPE="wayland",
                   WAYLAND_DISPLAY=self.NAME)
        return env

    def close(self):
        self.listener.close()
        for client in self.clients:
            client.close()
        shutil.rmtree(self.runtime_dir, ignore_errors=True)


# ---------------------------------------------------------------- placement --

def check_placement(program, case):
    with_window_manager, on_wayland = case
    # Odd screen sizes, so that a rounding fault cannot hide.
    server = XServer((1601, 901))
    wayland = WaylandSession() if on_wayland else None
    try:
        if with_window_manager:
            server.start_window_manager()
        root = server.root_size()
        env = wayland.advertise(server.env()) if wayland else server.env()
        server.start([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        main = server.shown_window(MAIN_TITLE)
        frame = (0, 0, 0, 0)
        if with_window_manager:
            frame = wait_for("the main window's frame extents",
                             lambda: server.frame_extents(main["id"]))
        left, right, top, bottom = frame
        if (main["Width"], main["Height"]) != (1148, 528):
            raise Failure(f"main window client area {main['Width']}x{main['Height']}, "
                          "expected 1148x528")
        outer = (main["Width"] + left + right, main["Height"] + top + bottom)
        corner = (main["x"] - left, main["y"] - top)
        want = centred(root, outer)
        print(f"  screen {root[0]}x{root[1]}, frame extents {frame}, outer {outer[0]}x{outer[1]}"
              f" at {corner}, centred is {want}")
        if corner != want:
            raise Failure(f"main window's outer corner at {corner}, centred is {want}")

        # Step mode on, a new exercise, then its result: the step window opens.
        server.xdotool("mousemove", "--sync", str(main["x"] + STEP_BOX[0]),
                       str(main["y"] + STEP_BOX[1]), "click", "1")
        server.xdotool("key", "space", "Return")
        step = server.shown_window(STEP_TITLE)
        step_frame = (0, 0, 0, 0)
        if with_window_manager:
            step_frame = wait_for("the step window's frame extents",
                                  lambda: server.frame_extents(step["id"]))
        step_corner = (step["x"] - step_frame[0], step["y"] - step_frame[2])
        print(f"  step window frame extents {step_frame}, outer corner at {step_corner}")
        if step_corner != (10, 10):
            raise Failure(f"step window's outer corner at {step_corner}, expected (10, 10)")
        if wayland and wayland.clients:
            raise Failure("the program contacted the Wayland display")
    finally:
        if wayland:
            wayland.close()
        server.close()


# ----------------------------------------------------------------- platform --

def check_platform(program, case):
    server = XServer((1024, 768))
    wayland = WaylandSession()
    errors = tempfile.TemporaryFile()
    try:
        env = wayland.advertise(server.env())
        args = [program]
        if case == "user set QT_QPA_PLATFORM":
            env["QT_QPA_PLATFORM"] = "wayland"
        elif case == "user gave -platform":
            args += ["-platform", "wayland"]
        elif case == "no DISPLAY":
            del env["DISPLAY"]
        elif case == "X server gone":
            env["DISPLAY"] = ":65000"
        process = server.start(args, env=env, stdout=subprocess.DEVNULL, stderr=errors)

        if case == "X server reachable":
            server.shown_window(MAIN_TITLE)
            # Qt connects to its display before any window exists.
            if wayland.clients:
                raise Failure("the program contacted the Wayland display")
        else:
            wait_for("the program to contact the Wayland display",
                     lambda: wayland.clients or process.poll() is not None)
            if not wayland.clients:
                raise Failure(f"the program ended ({process.returncode}) without "
                              "contacting the Wayland display")
            if server.window_info("-name", MAIN_TITLE):
                raise Failure("the main window appeared on the X server")
        stop(process)
        errors.seek(0)
        said = [line for line in errors.read().decode(errors="replace").splitlines()
                if line.startswith("zorvik:")]
        expected = 1 if case in ("no DISPLAY", "X server gone") else 0
        if len(said) != expected:
            raise Failure(f"standard error has {len(said)} notes of the program's own, "
                          f"expected {expected}: {said}")
    finally:
        errors.close()
        wayland.close()
        server.close()


def main():
    program, check = os.path.abspath(sys.argv[1]), sys.argv[2]
    for tool in ("xwininfo", "xprop", "xdotool"):
        if not shutil.which(tool):
            print(f"{tool} not found (Debian packages x11-utils, xdotool)")
            return 1
    if check == "placement":
        cases = [("under openbox", (True, False)),
                 ("without a window manager", (False, False)),
                 ("under openbox, Wayland session advertised", (True, True))]
        body = check_placement
    else:
        cases = [(name, name) for name in ("X server reachable", "user set QT_QPA_PLATFORM",
                                           "user gave -platform", "no DISPLAY",
                                           "X server gone")]
        body = check_platform
    failed = 0
    for name, argument in cases:
        print(f"{check}: {name}")
        try:
            body(program, argument)
        except Skip as skip:
            print(f"SKIPPED: {skip}")
            return 0
        except Failure as failure:
            print(f"  FAIL: {failure}")
            failed += 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
