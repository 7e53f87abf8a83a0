#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

"""The Windows build, checked under Wine on this Linux machine.

    wine.py prefix PREFIX
        Makes the Wine prefix the other checks share: a fresh one, with
        ClearType on as on Windows 10, and Wine's own fonts (Tahoma among
        them) and DejaVu Sans, which stands in for Verdana where Verdana is
        missing, in C:\\windows\\Fonts.
    wine.py suite PREFIX TEST.EXE [--platform windows] [FUNCTION ...]
        Runs a Qt Test suite on a private X server: offscreen, or with
        --platform windows, which draws with Windows' own font engine.
    wine.py program PREFIX ZORVIK.EXE BUILD_DIR
        Runs the real program on a private Xvfb with openbox and checks it
        from outside, as desktop_test.py does for the Linux program.
    wine.py installer PREFIX ZORVIK.EXE BUILD_DIR WININFO.EXE CMAKE
        Starts the installer in a fresh prefix of its own and reads its
        first page, the licence, then leaves it; installs it silently,
        finds the licences beside the program as in the zip, starts the
        installed program, reads the Start-menu link and the uninstall
        entry, uninstalls silently and finds nothing left. Then installs
        it over an older version that CMAKE makes with the build's own
        script, silently and through its pages, and uninstalls it again.

Prints "SKIPPED: ..." and exits 0 only when Wine or Xvfb is not installed.
"""

import glob
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "x11"))
from desktop_test import (Failure, Skip, XServer, centred, stop,  # noqa: E402
                          wait_for)

MAIN_TITLE = "Zorvik v1.0"
STEP_TITLE = "Bilgi"
FONTS = ["/usr/share/wine/fonts/*.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
         "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"]
READY = ".zorvik-ready"


def wine_env(prefix, display=None, **qt):
    """Wine's environment. Wine hides the Unix QT_* variables from Windows
    programs (they would confuse a Windows Qt); WINEQT_X reaches the program
    as QT_X."""
    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("QT_", "WINE", "DISPLAY", "WAYLAND"))}
    env.update(WINEPREFIX=prefix, WINEDEBUG="-all",
               # No offer to download Mono or Gecko in a fresh prefix.
               WINEDLLOVERRIDES="mscoree,mshtml=")
    if display:
        env["DISPLAY"] = display
    for name, value in qt.items():
        env["WINEQT_" + name] = value
    return env


def wineserver_wait(env):
    subprocess.run(["wineserver", "-w"], env=env, check=False, timeout=120)


def make_prefix(prefix):
    if os.path.exists(os.path.join(prefix, READY)):
        return 0
    shutil.rmtree(prefix, ignore_errors=True)
    env = wine_env(prefix)
    subprocess.run(["wineboot", "--init"], env=env, check=True, timeout=240,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wineserver_wait(env)
    # ClearType, as a new Windows 10 or 11 has it. Wine's default is plain
    # black-and-white glyphs, which Qt's font engine gets from Wine with the
    # left edge of small glyphs cut off.
    for name, kind, value in (("FontSmoothing", "REG_SZ", "2"),
                              ("FontSmoothingType", "REG_DWORD", "2"),
                              ("FontSmoothingGamma", "REG_DWORD", "1400"),
                              ("FontSmoothingOrientation", "REG_DWORD", "1")):
        subprocess.run(["wine", "reg", "add", "HKCU\\Control Panel\\Desktop", "/v", name,
                        "/t", kind, "/d", value, "/f"], env=env, check=True, timeout=60,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wineserver_wait(env)
    fonts = os.path.join(prefix, "drive_c", "windows", "Fonts")
    os.makedirs(fonts, exist_ok=True)
    for pattern in FONTS:
        for font in glob.glob(pattern):
            shutil.copy(font, fonts)
    open(os.path.join(prefix, READY), "w").close()
    print(f"Wine prefix ready: {prefix}")
    return 0


# ------------------------------------------------------------------ suites --

def run_suite(prefix, exe, args):
    platform = "offscreen"
    if args[:2] == ["--platform", "windows"]:
        platform, args = "windows", args[2:]
    # Wine 10 starts no program without a display driver, and Qt makes a
    # window to receive messages even offscreen: every suite gets a private
    # X server; the Windows platform also a window manager.
    server = XServer((1280, 1024))
    if platform == "windows":
        server.start_window_manager()
    work = tempfile.mkdtemp(prefix="zorvik-wine-")
    try:
        qt = {"QPA_PLATFORM": platform}
        if platform == "offscreen":
            # Offscreen draws with FreeType, which finds fonts in one folder.
            qt["QPA_FONTDIR"] = "C:\\windows\\Fonts"
        env = wine_env(prefix, server.display, **qt)
        # Wine loses what a Windows program writes to a pipe: the results
        # go to a file instead.
        done = subprocess.run(["wine", exe, "-o", "results.txt,txt", *args], cwd=work,
                              env=env, timeout=540, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE)
        results = os.path.join(work, "results.txt")
        if os.path.exists(results):
            with open(results, encoding="utf-8", errors="replace") as f:
                sys.stdout.write(f.read())
        else:
            sys.stdout.write(done.stderr.decode(errors="replace"))
            print(f"FAIL: the suite wrote no results (exit {done.returncode})")
            return 1
        return done.returncode
    finally:
        shutil.rmtree(work, ignore_errors=True)
        server.close()


# ----------------------------------------------------------------- program --

PANEL = (325, 0)  # the working panel's place in the main window's client area
ROD_LEFT = {1: 468, 2: 394, 3: 320, 4: 246, 5: 172, 6: 98, 7: 24}
ROW_TOP = [23, 70, 129, 176, 223, 270, 317]
DIGIT_LEFT = {7: 24, 6: 98, 5: 178, 4: 246, 3: 320, 2: 394, 1: 468}
STEP_BOX = (PANEL[0] + 435 + 7, 447 + 8)
PLAY_BUTTON = (PANEL[0] + 477 + 38, 448 + 27)
ASSETS = os.path.join(HERE, "..", "..", "assets")


def read_ppm(data):
    """(width, height, rgb bytes) of a binary PPM."""
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    return int(fields[1]), int(fields[2]), data[at + 1:]


class Picture:
    def __init__(self, data):
        self.width, self.height, self.rgb = read_ppm(data)

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.rgb[at:at + 3])

    def region(self, x, y, w, h):
        return [self.pixel(x + i, y + j) for j in range(h) for i in range(w)]


def ppm_of(*command):
    """The picture a command writes as PPM, eight bits a channel."""
    return Picture(subprocess.run([*command[:-1], "-depth", "8", command[-1]],
                                  capture_output=True, check=True).stdout)


def program_picture(name):
    """The pixels of one of the program's pictures (app/pictures.h), row by
    row, as (red, green, blue)."""
    with open(os.path.join(ASSETS, name), "rb") as f:
        data = f.read()
    width, height = struct.unpack("<II", data[:8])
    return [(data[at + 2], data[at + 1], data[at])
            for at in range(8, 8 + 4 * width * height, 4)]


def bead_pattern(digit):
    """Row 0 to 6 of a rod showing a digit: A active, R resting, B bare rod."""
    return ("RB" if digit < 5 else "BA") + "A" * (digit % 5) + "B" + "R" * (4 - digit % 5)


class Board:
    """What the main window shows, read from a screenshot of the screen."""

    def __init__(self, server, client):
        self.server, self.client = server, client
        self.pictures = {key: program_picture(name) for key, name in (
            ("A", "bead_active.rgb"), ("R", "bead_resting.rgb"), ("B", "rod_bare.rgb"))}

    def nearest(self, cell):
        """The picture a cell shows: the closest of the three, or "?" when
        none is close (the pictures may be drawn over the board's fill
        where they are transparent)."""
        def distance(picture):
            return sum(abs(a - b) for p, q in zip(picture, cell) for a, b in zip(p, q))
        key = min(self.pictures, key=lambda k: distance(self.pictures[k]))
        return key if distance(self.pictures[key]) < 16 * 3 * len(cell) else "?"

    def read(self):
        shot = ppm_of("import", "-display", self.server.display, "-window", "root", "ppm:-")
        x0, y0 = self.client["x"] + PANEL[0], self.client["y"] + PANEL[1]
        number = ""
        for rod in range(7, 0, -1):
            rows = ""
            for top in ROW_TOP:
                cell = shot.region(x0 + ROD_LEFT[rod], y0 + top, 74, 47)
                rows += self.nearest(cell)
            digits = [d for d in range(10) if bead_pattern(d) == rows]
            number += str(digits[0]) if digits else "?"
        yellow = ""
        for label in range(7, 0, -1):
            pixels = shot.region(x0 + DIGIT_LEFT[label], y0 + 364, 74, 68)
            yellow += "Y" if (255, 255, 0) in pixels else "."
        return number, yellow

    def wait_for(self, what, test):
        seen = []

        def probe():
            seen[:] = [self.read()]
            return test(*seen[0])
        try:
            wait_for(what, probe)
        except Failure as failure:
            raise Failure(f"{failure}; the board read {seen[0][0]}, lit digits {seen[0][1]}")
        return seen[0]


def pe_header(exe):
    """What the exe's PE header asks of Windows: (Characteristics,
    DllCharacteristics, the main thread's stack reserve, the size of its
    base relocations)."""
    import struct
    with open(exe, "rb") as f:
        data = f.read(4096)
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    characteristics = struct.unpack_from("<H", data, pe + 22)[0]
    optional = pe + 24
    if struct.unpack_from("<H", data, optional)[0] != 0x20B:
        raise Failure("zorvik.exe is not a 64-bit program")
    dll = struct.unpack_from("<H", data, optional + 70)[0]
    reserve = struct.unpack_from("<Q", data, optional + 72)[0]
    # Data directory 5: the base relocation table.
    relocations = struct.unpack_from("<I", data, optional + 112 + 5 * 8 + 4)[0]
    return characteristics, dll, reserve, relocations


def calls_of_objects(folder):
    """{object: the undefined symbols it calls} for the program's own
    objects (its two libraries and main), as MinGW-w64's nm lists them."""
    objects = sorted(glob.glob(os.path.join(folder, "CMakeFiles", "zorvik_*.dir", "**", "*.obj"),
                               recursive=True)
                     + glob.glob(os.path.join(folder, "app", "CMakeFiles", "zorvik.dir", "**",
                                              "*.obj"), recursive=True))
    if not objects:
        raise Failure(f"no objects of the program under {folder}")
    listed = subprocess.run(["x86_64-w64-mingw32-nm", "-u", *objects], capture_output=True,
                            text=True, check=True).stdout
    calls, current = {}, None
    for line in listed.splitlines():
        if line.endswith(":") and line[:-1] in objects:
            current = line[:-1]
            calls[current] = set()
        elif line.strip() and current:
            calls[current].add(line.split()[-1])
    return calls


# The protections zorvik.exe carries, read from the exe itself (a static,
# stripped exe: the messages of __stack_chk_fail and __chk_fail, which libssp
# and mingw-w64's CRT both carry, show what was linked in; __chk_fail only
# where fortified functions call it) and from the objects of the program's
# own code. Each row: what, and whether it holds.
def protections(exe):
    characteristics, dll, _, relocations = pe_header(exe)
    with open(exe, "rb") as f:
        data = f.read()
    objects = calls_of_objects(os.path.dirname(exe))
    guarded = [o for o, calls in objects.items() if "__stack_chk_fail" in calls]
    return [
        ("ASLR (DYNAMIC_BASE)", dll & 0x40),
        ("high-entropy addresses (HIGH_ENTROPY_VA)", dll & 0x20),
        ("DEP (NX_COMPAT)", dll & 0x100),
        ("base relocations kept, so that Windows can move it",
         relocations and not characteristics & 0x1),
        ("the stack protector's check (\"stack smashing detected\")",
         b"*** stack smashing detected ***" in data),
        ("the fortified functions' check (\"buffer overflow detected\")",
         b"*** buffer overflow detected ***" in data),
        (f"canaries in the program's own code ({len(guarded)} of its {len(objects)} "
         "objects call __stack_chk_fail)", guarded),
        # The program's own code calls none of the C functions mingw-w64
        # fortifies (memcpy, strcpy, sprintf and the like): its objects have
        # no __*_chk call to look for, fortified or not.
    ]


def windows_view(prefix, server, wininfo, *titles):
    """What Windows says of the screen and of the windows with these titles:
    (screen, [window or None]), each a dict of wininfo's numbers: flags as
    booleans, style bits as integers."""
    work = tempfile.mkdtemp(prefix="zorvik-wininfo-")
    try:
        subprocess.run(["wine", wininfo, "info.txt", *titles], cwd=work, timeout=60,
                       env=wine_env(prefix, server.display), check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(os.path.join(work, "info.txt")) as f:
            lines = f.read().split("\n")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    screen = [int(v) for v in lines[0].split()[1:]]
    windows = []
    for line in lines[1:len(titles) + 1]:
        words = line.split()
        if words[0] == "missing":
            windows.append(None)
            continue
        numbers = [int(w) for w in words[3:7] + words[8:12]]
        window = {"outer": numbers[0:4], "client": numbers[4:8]}
        for name, value in zip(words[12::2], words[13::2]):
            window[name] = int(value, 16) if value.startswith("0x") else value == "1"
        windows.append(window)
    return screen, windows


# The style bits that make a window's frame and its title bar's buttons.
FRAME_STYLES = {"WS_CAPTION": 0x00C00000, "WS_SYSMENU": 0x00080000,
                "WS_THICKFRAME": 0x00040000, "WS_MINIMIZEBOX": 0x00020000,
                "WS_MAXIMIZEBOX": 0x00010000}
SIZING = {"WS_THICKFRAME", "WS_MINIMIZEBOX", "WS_MAXIMIZEBOX"}


def frame_styles(window):
    return {name for name, bits in FRAME_STYLES.items() if window["style"] & bits == bits}


def check_program(prefix, exe, wininfo):
    reserve = pe_header(exe)[2]
    if reserve != 1 << 20:
        raise Failure(f"zorvik.exe asks for a {reserve}-byte stack, not 1 MB")
    missing = [what for what, held in protections(exe) if not held]
    if missing:
        raise Failure(f"zorvik.exe lacks: {'; '.join(missing)}")
    print("  protections: " + "; ".join(what for what, _ in protections(exe)))
    server = XServer((1601, 901))  # odd, so that a rounding fault cannot hide
    try:
        server.start_window_manager()
        env = wine_env(prefix, server.display)
        program = server.start(["wine", exe], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
        main = server.shown_window(MAIN_TITLE)
        # Windows' own view: openbox draws its own frame around a Wine
        # window, of another size than the one Windows reckons with, so
        # where the frame lands on the X screen says nothing of Windows.
        screen, (window,) = windows_view(prefix, server, wininfo, MAIN_TITLE)
        left, top, width, height = window["outer"]
        want = (screen[0] + max(0, screen[2] // 2 - width // 2),
                screen[1] + max(0, screen[3] // 2 - height // 2))
        print(f"  Windows: screen {screen[2]}x{screen[3]}, main window outer "
              f"{width}x{height} at ({left}, {top}), centred is {want}, client "
              f"{window['client'][2]}x{window['client'][3]}, style {window['style']:#010x} "
              f"exstyle {window['exstyle']:#010x}")
        x_frame = server.frame_extents(main["id"])
        if x_frame:
            print(f"  X11: openbox's frame {x_frame} around the client at "
                  f"({main['x']}, {main['y']})")
        if window["client"][2:] != [1148, 528]:
            raise Failure(f"main window client area {window['client'][2]}x"
                          f"{window['client'][3]}, expected 1148x528")
        if (left, top) != want:
            raise Failure(f"main window's outer corner at ({left}, {top}), centred is {want}")
        if SIZING - frame_styles(window):
            raise Failure(f"the main window lacks {sorted(SIZING - frame_styles(window))}")

        board = Board(server, main)
        server.xdotool("key", "space")
        server.xdotool("key", "Return")
        number, lit = board.wait_for("a total on the board", lambda n, y: "Y" in y)
        shown = number.lstrip("0")
        if "?" in number or lit != "." * (7 - len(shown)) + "Y" * len(shown):
            raise Failure(f"the board shows {number} but the lit digits are {lit}")
        print(f"  Space, Enter: the board shows {shown}, digits lit {lit}")

        # Step mode: the step window at (10, 10), above the main window.
        server.xdotool("mousemove", "--sync", str(main["x"] + STEP_BOX[0]),
                       str(main["y"] + STEP_BOX[1]), "click", "1")
        server.xdotool("key", "space", "Return")
        server.shown_window(STEP_TITLE)
        _, (step,) = windows_view(prefix, server, wininfo, STEP_TITLE)
        print(f"  Windows: step window outer {step['outer'][2]}x{step['outer'][3]} at "
              f"({step['outer'][0]}, {step['outer'][1]}), client {step['client'][2]}x"
              f"{step['client'][3]}, topmost {step['topmost']}, tool window {step['tool']}, "
              f"owned {step['owned']}, style {step['style']:#010x} "
              f"exstyle {step['exstyle']:#010x}")
        if step["outer"][:2] != [10, 10]:
            raise Failure(f"step window's outer corner at {tuple(step['outer'][:2])}, "
                          "expected (10, 10)")
        if step["client"][2:] != [371, 114]:
            raise Failure(f"step window client area {step['client'][2]}x{step['client'][3]}, "
                          "expected 371x114")
        if not (step["topmost"] and step["tool"] and step["owned"]):
            raise Failure("the step window is not an owned, always-on-top tool window")
        # A thin frame that cannot be sized, under a title bar with only the
        # close button.
        if frame_styles(step) & SIZING or {"WS_CAPTION", "WS_SYSMENU"} - frame_styles(step):
            raise Failure(f"the step window's frame has {sorted(frame_styles(step))}, "
                          "expected WS_CAPTION and WS_SYSMENU alone")
        for _ in range(2):  # "Devam" for each of the exercise's two numbers
            server.xdotool("key", "Return")
            time.sleep(0.5)
        wait_for("the step window to close",
                 lambda: not (server.window_info("-name", STEP_TITLE) or {}).get("viewable"))
        server.xdotool("mousemove", "--sync", str(main["x"] + STEP_BOX[0]),
                       str(main["y"] + STEP_BOX[1]), "click", "1")

        # A held Enter during a playback: every repeat asks for a summation
        # inside the paused one, on Windows' 1 MB stack.
        click(server, main, PLAY_BUTTON)
        server.xdotool("keydown", "Return")
        time.sleep(3)
        server.xdotool("keyup", "Return")
        if program.poll() is not None:
            raise Failure(f"the program ended ({program.returncode}) under a held Enter")
        # Still drawing: the board shows a total and the window answers.
        board.wait_for("a total on the board after the held Enter", lambda n, y: "Y" in y)
        print("  held Enter during a playback: the program lives")

        # Closed during a playback: it ends cleanly once the playback is over.
        click(server, main, PLAY_BUTTON)
        server.xdotool("key", "alt+F4")
        try:
            program.wait(30)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end within 30 s of a close during a playback")
        if program.returncode != 0:
            raise Failure(f"the program ended with {program.returncode:#x} after a close "
                          "during a playback")
        print("  closed during a playback: ended with 0")
    finally:
        server.close()
        subprocess.run(["wineserver", "-k"], env=wine_env(prefix), check=False)


def click(server, main, point):
    server.xdotool("mousemove", "--sync", str(main["x"] + point[0]), str(main["y"] + point[1]),
                   "click", "1")


# --------------------------------------------------------------- installer --

UNINSTALL_KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvik"


def reg_string(text):
    r"""A string as Wine's registry files write it: \ and " escaped,
    letters outside ASCII as \x and up to four hex digits."""
    return re.sub(r'\\(x[0-9a-fA-F]{1,4}|.)',
                  lambda m: chr(int(m.group(1)[1:], 16)) if m.group(1)[0] == "x"
                  and len(m.group(1)) > 1 else m.group(1), text)


def registry_keys(prefix):
    """{key: {name: value}}: the string values of every HKLM key as Wine
    stores them (system.reg)."""
    with open(os.path.join(prefix, "system.reg"), encoding="utf-8", errors="replace") as f:
        lines = f.read().splitlines()
    keys, values = {}, None
    for line in lines:
        if line.startswith("["):
            values = keys.setdefault(reg_string(line[1:line.index("]")]), {})
        elif values is not None and line.startswith('"') and '"="' in line:
            name, value = line[1:].split('"="', 1)
            values[reg_string(name)] = reg_string(value[:-1])
    return keys


def registry_values(prefix, key):
    """The string values of an HKLM key; None when the key is missing."""
    return next((values for name, values in registry_keys(prefix).items()
                 if name.lower() == key.lower()), None)


def our_uninstall_entries(prefix):
    """Every entry of installed programs, in the 64-bit and the 32-bit view,
    that names Zorvik: {key: values}."""
    return {key: values for key, values in registry_keys(prefix).items()
            if re.fullmatch(r"software\\(wow6432node\\)?microsoft\\windows\\currentversion"
                            r"\\uninstall\\[^\\]+", key.lower())
            and "zorvik" in (key + values.get("DisplayName", "")).lower()}


def version_record(source_root):
    """Name, version and publisher as app/zorvik.rc gives them."""
    with open(os.path.join(source_root, "app", "zorvik.rc"), encoding="ascii") as f:
        text = f.read()
    found = dict(re.findall(r'VALUE "(\w+)", L"([^"]*)"', text))
    return {k: re.sub(r"\\x([0-9A-Fa-f]{4})", lambda m: chr(int(m.group(1), 16)), v)
            for k, v in found.items()}


# NSIS puts the pages' caption (" ", so that no page names itself there)
# after the installer's own.
SETUP_TITLE = "Zorvik Kurulumu "
SOURCE_ROOT = os.path.join(HERE, "..", "..")
# What travels with the program, in the installed folder and in the zip:
# the program's own licence as the tree holds it, and the note on the
# licences and the source, the same in both.
LICENCE_FILES = [("GPL-3.0-or-later.txt", os.path.join(SOURCE_ROOT, "LICENSES",
                                                       "GPL-3.0-or-later.txt")),
                 ("BENIOKU.txt", None)]


def control_texts(prefix, server, wininfo, title):
    """{control id: (class, text)} of the visible controls in a window, as
    wininfo reads them through Windows."""
    work = tempfile.mkdtemp(prefix="zorvik-wininfo-")
    try:
        subprocess.run(["wine", wininfo, "texts.txt", "--texts", title], cwd=work, timeout=60,
                       env=wine_env(prefix, server.display), check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(os.path.join(work, "texts.txt"), encoding="utf-8") as f:
            lines = f.read().splitlines()
    finally:
        shutil.rmtree(work, ignore_errors=True)
    controls = {}
    for line in lines:
        words = line.split(" ", 4)
        if words[0] == "control" and words[2] == "1":
            text = re.sub(r"\\(.)", lambda m: "\n" if m.group(1) == "n" else m.group(1),
                          words[4] if len(words) > 4 else "")
            controls[int(words[1])] = (words[3], text)
    return controls


def check_licence_page(prefix, server, installer, wininfo):
    """The installer's first page shows the GPL, whole, and says in Turkish
    that installing asks no acceptance of it; nothing is installed before it
    is left."""
    env = wine_env(prefix, server.display)
    started = server.start(["wine", installer], env=env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
    server.shown_window(SETUP_TITLE)
    seen = {}

    def probe():
        seen.clear()
        seen.update(control_texts(prefix, server, wininfo, SETUP_TITLE))
        return seen.get(1000, ("", ""))[1].strip()
    try:
        wait_for("the licence on the installer's first page", probe)
    except Failure as failure:
        raise Failure(f"{failure}; the page's controls say {seen}")
    with open(LICENCE_FILES[0][1], encoding="utf-8") as f:
        licence = f.read().split()
    shown = seen[1000][1].split()
    if shown != licence:
        at = next((i for i, (a, b) in enumerate(zip(shown, licence)) if a != b),
                  min(len(shown), len(licence)))
        raise Failure(f"the licence page shows {len(shown)} words, the GPL has "
                      f"{len(licence)}; they part at word {at}: {shown[at:at + 5]}")
    # The page's own texts (NSIS's ids): the header, the note under the
    # text, and the button that goes on.
    for control, words in ((1037, "Lisans"), (1038, "GNU Genel Kamu Lisansı"),
                           (1006, "kabul etmeniz gerekmez"), (1, "İ&leri")):
        if words not in seen.get(control, ("", ""))[1]:
            raise Failure(f"the licence page's control {control} says "
                          f"{seen.get(control, ('', ''))[1]!r}, not {words!r}")
    print(f"  licence page: the GPL's {len(shown)} words, "
          f"\"{seen[1037][1]}\", \"{seen[1006][1][:40]}...\", button \"{seen[1][1]}\"")
    subprocess.run(["wineserver", "-k"], env=env, check=False)
    started.wait(30)
    if os.path.exists(os.path.join(prefix, "drive_c", "Program Files", "Zorvik")):
        raise Failure("the installer installed before its licence page was left")


def check_licence_files(folder, build_dir):
    """The licence files in the installed folder and the zip: there, and
    the bytes they should have."""
    zips = glob.glob(os.path.join(build_dir, "zorvik-*-win64.zip"))
    if len(zips) != 1:
        raise Failure(f"expected one zip in {build_dir}, found {zips}")
    with zipfile.ZipFile(zips[0]) as z:
        zipped = {name: z.read(name) for name in z.namelist()}
    for name, original in LICENCE_FILES:
        in_zip = zipped.get(f"Zorvik/lisanslar/{name}")
        if in_zip is None:
            raise Failure(f"the zip has no Zorvik/lisanslar/{name}")
        if original:
            with open(original, "rb") as f:
                if f.read() != in_zip:
                    raise Failure(f"the zip's {name} is not {os.path.relpath(original, SOURCE_ROOT)}")
        installed = os.path.join(folder, "lisanslar", name)
        if not os.path.exists(installed):
            raise Failure(f"lisanslar\\{name} was not installed")
        with open(installed, "rb") as f:
            if f.read() != in_zip:
                raise Failure(f"the installed lisanslar\\{name} is not the zip's")
    print(f"  lisanslar: {', '.join(n for n, _ in LICENCE_FILES)} installed as in the zip")


def check_installer(build_dir, wininfo, cmake):
    made = [made_installer(build_dir)]
    # The portable zip carries what the installer installs, the guide beside
    # the program.
    zips = glob.glob(os.path.join(build_dir, "zorvik-*-win64.zip"))
    if len(zips) != 1:
        raise Failure(f"expected one zip in {build_dir}, found {zips}")
    with zipfile.ZipFile(zips[0]) as packed:
        names = set(packed.namelist())
    for name in ("Zorvik/zorvik.exe", "Zorvik/kullanim.html", "Zorvik/lisanslar/LGPL-3.0.txt"):
        if name not in names:
            raise Failure(f"the zip lacks {name}; it holds {sorted(names)}")
    record = version_record(SOURCE_ROOT)
    prefix = tempfile.mkdtemp(prefix="zorvik-install-")
    work = tempfile.mkdtemp(prefix="zorvik-older-")
    server = XServer((1280, 1024))
    try:
        older = make_older_installer(build_dir, cmake, work)
        make_prefix(prefix)
        check_licence_page(prefix, server, made[0], wininfo)
        env = wine_env(prefix, server.display)
        done = subprocess.run(["wine", made[0], "/S"], env=env, timeout=300,
                              capture_output=True)
        wineserver_wait(env)
        if done.returncode != 0:
            raise Failure(f"the silent install ended with {done.returncode}")
        drive = os.path.join(prefix, "drive_c")
        folder = os.path.join(drive, "Program Files", "Zorvik")
        menu = os.path.join(drive, "ProgramData", "Microsoft", "Windows", "Start Menu",
                            "Programs", "Zorvik")
        link = os.path.join(menu, "Zorvik.lnk")
        guide_link = os.path.join(menu, "Kullanım Kılavuzu.lnk")
        exe = os.path.join(folder, "zorvik.exe")
        for path in (exe, os.path.join(folder, "kaldir.exe"), link, guide_link,
                     os.path.join(folder, "kullanim.html"),
                     os.path.join(folder, "lisanslar", "LGPL-3.0.txt")):
            if not os.path.exists(path):
                raise Failure(f"{os.path.relpath(path, drive)} was not installed")
        for path, target in ((link, "zorvik.exe"), (guide_link, "kullanim.html")):
            with open(path, "rb") as f:
                if f"Program Files\\Zorvik\\{target}" not in f.read().decode("latin-1"):
                    raise Failure(f"the Start-menu link {os.path.basename(path)} does not "
                                  f"point at the installed {target}")
        entry = registry_values(prefix, UNINSTALL_KEY) or {}
        expected = {"DisplayName": record["ProductName"],
                    "DisplayVersion": record["ProductVersion"],
                    "Publisher": record["CompanyName"],
                    "UninstallString": '"C:\\Program Files\\Zorvik\\kaldir.exe"'}
        for name, value in expected.items():
            if entry.get(name) != value:
                raise Failure(f"uninstall entry {name} is {entry.get(name)!r}, "
                              f"expected {value!r}")
        print(f"  installed: {record['ProductName']} {record['ProductVersion']}, "
              f"{record['CompanyName']}")
        check_licence_files(folder, build_dir)

        # The installed program starts and shows its window.
        program = server.start(["wine", "C:\\Program Files\\Zorvik\\zorvik.exe"], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        server.shown_window(MAIN_TITLE)
        stop(program)
        subprocess.run(["wineserver", "-k"], env=env, check=False)

        done = subprocess.run(["wine", "C:\\Program Files\\Zorvik\\kaldir.exe", "/S"],
                              env=env, timeout=300, capture_output=True)
        # The uninstaller runs from a copy in the temporary folder and
        # returns at once.
        wineserver_wait(env)
        left = [p for p in (folder, menu) if os.path.exists(p)]
        if registry_values(prefix, UNINSTALL_KEY) is not None:
            left.append("the uninstall entry")
        if left:
            raise Failure(f"left behind after the uninstall: {left}")
        print("  uninstalled: nothing left")

        for how, where, users_files in UPGRADES:
            check_upgrade(prefix, server, build_dir, wininfo, older, how, where, users_files)
    finally:
        server.close()
        subprocess.run(["wineserver", "-k"], env=wine_env(prefix), check=False)
        shutil.rmtree(prefix, ignore_errors=True)
        shutil.rmtree(work, ignore_errors=True)

# ----------------------------------------------------------------- upgrade --

# An older version of the installer, made by the build's own script with
# another version number and a stage of its own: its guide's bytes differ,
# and it ships a file, in a folder of its own, that this version does not.
OLDER_VERSION = "0.9.0.0"
DROPPED = os.path.join("ornekler", "toplama.txt")
DEFAULT_FOLDER = r"C:\Program Files\Zorvik"
# Each install over the older one: how this version is installed, the
# folder the older one is in, and the files the user put there in between.
UPGRADES = [
    ("silently (/S)", DEFAULT_FOLDER, []),
    ("silently (/S)", r"C:\Programlar\Zorvik", []),
    ("through its pages", r"C:\Programlar\Zorvik",
     ["notlarım.txt", os.path.join("lisanslar", "okunacak.txt")]),
]


def make_older_installer(build_dir, cmake, work):
    """The older installer, made as the build makes its own
    (dist/windows/installer.cmake), from the zip's files."""
    record = version_record(SOURCE_ROOT)
    if [int(n) for n in OLDER_VERSION.split(".")] >= \
            [int(n) for n in record["ProductVersion"].split(".")]:
        raise Failure(f"{OLDER_VERSION} is not older than {record['ProductVersion']}")
    dist = os.path.join(build_dir, "dist", "windows")
    (packed,) = glob.glob(os.path.join(build_dir, "zorvik-*-win64.zip"))
    with zipfile.ZipFile(packed) as z:
        z.extractall(work)
    stage = os.path.join(work, "Zorvik")
    with open(os.path.join(stage, "kullanim.html"), "ab") as f:
        f.write(f"<!-- {OLDER_VERSION} -->\n".encode())
    os.makedirs(os.path.dirname(os.path.join(stage, DROPPED)))
    with open(os.path.join(stage, DROPPED), "w", encoding="utf-8") as f:
        f.write("3 + 4 = 7\n")
    with open(os.path.join(dist, "version.nsh"), encoding="utf-8") as f:
        defines, found = re.subn(r'(!define ZORVIK_VERSION )"[^"]*"',
                                 rf'\1"{OLDER_VERSION}"', f.read())
    if found != 1:
        raise Failure(f"{dist}/version.nsh defines no ZORVIK_VERSION")
    with open(os.path.join(work, "version.nsh"), "w", encoding="utf-8") as f:
        f.write(defines)
    out = os.path.join(work, f"zorvik-{OLDER_VERSION}-win64-kurulum.exe")
    done = subprocess.run([cmake, f"-DSTAGE={stage}", f"-DVERSION_FILE={work}/version.nsh",
                           f"-DOUT_FILE={out}", f"-DWORK={work}",
                           "-P", os.path.join(dist, "make-installer.cmake")],
                          capture_output=True, text=True, timeout=300)
    if done.returncode != 0:
        raise Failure(f"the older installer was not made: {done.stdout}{done.stderr}")
    return out


def install_silently(env, installer, *options):
    done = subprocess.run(["wine", installer, "/S", *options], env=env, timeout=300,
                          capture_output=True)
    wineserver_wait(env)
    if done.returncode != 0:
        raise Failure(f"the silent install of {os.path.basename(installer)} "
                      f"ended with {done.returncode}")


def install_with_pages(prefix, server, installer, wininfo, folder):
    """Enter on each page, as a user goes on: "İleri" on the licence,
    "Kur" on the folder page, which has to propose where the older version
    is, "Bitir" on the last."""
    env = wine_env(prefix, server.display)
    started = server.start(["wine", installer], env=env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
    server.shown_window(SETUP_TITLE)
    for page, control, button in (("licence", 1000, "İ&leri"), ("folder", 1019, "&Kur"),
                                  ("last", 1201, "&Bitir")):
        seen = {}

        def probe():
            seen.clear()
            seen.update(control_texts(prefix, server, wininfo, SETUP_TITLE))
            return control in seen and button in seen.get(1, ("", ""))[1]
        try:
            wait_for(f"the installer's {page} page", probe)
        except Failure as failure:
            raise Failure(f"{failure}; the page's controls say {seen}")
        # The page writes a folder taken from the registry with a backslash
        # at its end; the installer takes it without.
        if page == "folder" and seen[control][1].rstrip("\\") != folder:
            raise Failure(f"the folder page proposes {seen[control][1]}, not where the "
                          f"older version is, {folder}")
        server.xdotool("key", "Return")
    try:
        started.wait(60)
    except subprocess.TimeoutExpired:
        raise Failure("the installer did not end within 60 s of \"Bitir\"")
    # "Bitir" may start the program.
    subprocess.run(["wineserver", "-k"], env=env, check=False)


def unix_path(prefix, windows):
    return os.path.join(prefix, "drive_c", *windows[3:].split("\\"))


def ours_in_start_menu(prefix):
    """Every folder and link of every Start menu (all users' and each
    user's) that names Zorvik or points into a Zorvik folder."""
    drive = os.path.join(prefix, "drive_c")
    roots = [os.path.join(drive, "ProgramData", "Microsoft", "Windows", "Start Menu")]
    roots += glob.glob(os.path.join(drive, "users", "*", "AppData", "Roaming", "Microsoft",
                                    "Windows", "Start Menu"))
    found = set()
    for root in roots:
        for at, folders, files in os.walk(root):
            for name in folders + files:
                path = os.path.join(at, name)
                if "zorvik" in name.lower():
                    found.add(path)
                elif name.lower().endswith(".lnk"):
                    with open(path, "rb") as f:
                        if b"zorvik" in f.read().lower():
                            found.add(path)
    return found


def installed_files(folder):
    """The files under a folder, as paths relative to it."""
    return {os.path.relpath(os.path.join(at, name), folder)
            for at, _, names in os.walk(folder) for name in names}


def check_upgrade(prefix, server, build_dir, wininfo, older, how, where, users_files):
    """The older version, the user's files in its folder, this version over
    it; then the uninstall, which leaves the user's files alone."""
    record = version_record(SOURCE_ROOT)
    env = wine_env(prefix, server.display)
    folder = unix_path(prefix, where)
    start = time.monotonic()
    # /D= takes no quotes, so a folder with a space is the default one.
    install_silently(env, older, *([] if where == DEFAULT_FOLDER else [f"/D={where}"]))
    entry = registry_values(prefix, UNINSTALL_KEY) or {}
    if entry.get("DisplayVersion") != OLDER_VERSION or \
            not os.path.exists(os.path.join(folder, DROPPED)):
        raise Failure(f"the older installer did not install {OLDER_VERSION} with "
                      f"{DROPPED} in {where}: the entry says {entry}")
    for name in users_files:
        with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
            f.write("kullanıcının dosyası\n")
    if how.startswith("silently"):
        install_silently(env, made_installer(build_dir))
    else:
        install_with_pages(prefix, server, made_installer(build_dir), wininfo, where)

    entries = our_uninstall_entries(prefix)
    if list(entries) != [UNINSTALL_KEY]:
        raise Failure(f"installed programs list {sorted(entries)} for Zorvik, "
                      f"not {UNINSTALL_KEY} alone")
    entry = entries[UNINSTALL_KEY]
    expected = {"DisplayVersion": record["ProductVersion"], "InstallLocation": where,
                "UninstallString": f'"{where}\\kaldir.exe"'}
    for name, value in expected.items():
        if entry.get(name) != value:
            raise Failure(f"after the upgrade the entry's {name} is {entry.get(name)!r}, "
                          f"expected {value!r}")
    menu = os.path.join(prefix, "drive_c", "ProgramData", "Microsoft", "Windows",
                        "Start Menu", "Programs", "Zorvik")
    links = {menu, os.path.join(menu, "Zorvik.lnk"), os.path.join(menu, "Kullanım Kılavuzu.lnk")}
    in_menus = ours_in_start_menu(prefix)
    if in_menus != links:
        raise Failure(f"the Start menus hold {sorted(in_menus)}, expected one folder "
                      f"with {sorted(links)}")
    (packed,) = glob.glob(os.path.join(build_dir, "zorvik-*-win64.zip"))
    with zipfile.ZipFile(packed) as z:
        shipped = {os.path.join(*name.split("/")[1:]): z.read(name)
                   for name in z.namelist() if not name.endswith("/")}
    files = installed_files(folder)
    if os.path.exists(os.path.join(folder, DROPPED)) or \
            os.path.exists(os.path.dirname(os.path.join(folder, DROPPED))):
        raise Failure(f"{DROPPED}, which only the older version ships, is still there")
    expected = set(shipped) | {"kaldir.exe"} | set(users_files)
    if files != expected:
        raise Failure(f"after the upgrade {where} lacks {sorted(expected - files)} and "
                      f"holds {sorted(files - expected)} besides")
    for name, data in shipped.items():
        with open(os.path.join(folder, name), "rb") as f:
            if f.read() != data:
                raise Failure(f"after the upgrade {name} is not this version's")
    if where != DEFAULT_FOLDER and os.path.exists(unix_path(prefix, DEFAULT_FOLDER)):
        raise Failure(f"the upgrade installed into {DEFAULT_FOLDER} too")
    print(f"  over {OLDER_VERSION} in {where}, {how}: one entry of installed programs "
          f"({record['ProductVersion']}), one Start-menu folder, this version's "
          f"{len(shipped)} files, {DROPPED} gone"
          + (f", the user's {', '.join(users_files)} kept" if users_files else ""))

    subprocess.run(["wine", where + "\\kaldir.exe", "/S"], env=env, timeout=300,
                   capture_output=True)
    wineserver_wait(env)
    left = sorted(installed_files(folder)) if os.path.exists(folder) else []
    if left != sorted(users_files):
        raise Failure(f"after the uninstall {where} holds {left}, expected "
                      f"{sorted(users_files) or 'nothing'}")
    if not users_files and os.path.exists(folder):
        raise Failure(f"the uninstall left the empty folder {where}")
    if ours_in_start_menu(prefix) or our_uninstall_entries(prefix):
        raise Failure(f"left behind after the uninstall: {sorted(ours_in_start_menu(prefix))} "
                      f"{sorted(our_uninstall_entries(prefix))}")
    print("  uninstalled: " + (f"{where} stays with the user's files alone"
                               if users_files else "nothing left")
          + f" ({time.monotonic() - start:.0f} s)")
    if users_files:
        shutil.rmtree(folder)


def made_installer(build_dir):
    made = glob.glob(os.path.join(build_dir, "zorvik-*-kurulum.exe"))
    if len(made) != 1:
        raise Failure(f"expected one installer in {build_dir}, found {made}")
    return made[0]



def checked(body, *args):
    try:
        body(*args)
    except Skip as skip:
        print(f"SKIPPED: {skip}")
        return 0
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    return 0


if __name__ == "__main__":
    command = sys.argv[1]
    if command == "prefix":
        sys.exit(make_prefix(os.path.abspath(sys.argv[2])))
    if command == "suite":
        try:
            sys.exit(run_suite(os.path.abspath(sys.argv[2]), sys.argv[3], sys.argv[4:]))
        except Skip as skip:
            print(f"SKIPPED: {skip}")
            sys.exit(0)
    if command == "program":
        sys.exit(checked(check_program, os.path.abspath(sys.argv[2]), sys.argv[3], sys.argv[5]))
    if command == "installer":
        sys.exit(checked(check_installer, sys.argv[4], sys.argv[5], sys.argv[6]))
