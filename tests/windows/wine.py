#!/usr/bin/env python3
"""The Windows build, checked under Wine on this Linux machine.

    wine.py prefix PREFIX
        Makes the Wine prefix the other checks share: a fresh one, with
        Wine's own fonts (Tahoma among them) and DejaVu Sans, which stands
        in for Verdana where Verdana is missing, in C:\\windows\\Fonts.
    wine.py suite PREFIX TEST.EXE [--platform windows] [FUNCTION ...]
        Runs a Qt Test suite: offscreen, or with --platform windows on a
        private X server, which draws with Windows' own font engine.
    wine.py program PREFIX ZORVIK.EXE BUILD_DIR
        Runs the real program on a private Xvfb with openbox and checks it
        from outside, as desktop_test.py does for the Linux program.
    wine.py installer PREFIX ZORVIK.EXE BUILD_DIR
        Installs the installer silently into a fresh prefix of its own,
        starts the installed program, reads the Start-menu link and the
        uninstall entry, uninstalls silently and finds nothing left.

Prints "SKIPPED: ..." and exits 0 only when Wine or Xvfb is not installed.
"""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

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
    server = None
    if platform == "windows":
        server = XServer((1280, 1024))
        server.start_window_manager()
    work = tempfile.mkdtemp(prefix="zorvik-wine-")
    try:
        qt = {"QPA_PLATFORM": platform}
        if platform == "offscreen":
            # Offscreen draws with FreeType, which finds fonts in one folder.
            qt["QPA_FONTDIR"] = "C:\\windows\\Fonts"
        env = wine_env(prefix, server.display if server else None, **qt)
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
        if server:
            server.close()


# --------------------------------------------------------------- installer --

UNINSTALL_KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvik"


def reg_string(text):
    r"""A string as Wine's registry files write it: \ and " escaped,
    letters outside ASCII as \x and up to four hex digits."""
    return re.sub(r'\\(x[0-9a-fA-F]{1,4}|.)',
                  lambda m: chr(int(m.group(1)[1:], 16)) if m.group(1)[0] == "x"
                  and len(m.group(1)) > 1 else m.group(1), text)


def registry_values(prefix, key):
    """The string values of an HKLM key as Wine stores them (system.reg);
    None when the key is missing."""
    with open(os.path.join(prefix, "system.reg"), encoding="utf-8", errors="replace") as f:
        lines = f.read().splitlines()
    values, inside = None, False
    for line in lines:
        if line.startswith("["):
            inside = reg_string(line[1:line.index("]")]).lower() == key.lower()
            if inside:
                values = {}
        elif inside and line.startswith('"') and '"="' in line:
            name, value = line[1:].split('"="', 1)
            values[reg_string(name)] = reg_string(value[:-1])
    return values


def version_record(source_root):
    """Name, version and publisher as app/zorvik.rc gives them."""
    with open(os.path.join(source_root, "app", "zorvik.rc"), encoding="ascii") as f:
        text = f.read()
    found = dict(re.findall(r'VALUE "(\w+)", L"([^"]*)"', text))
    return {k: re.sub(r"\\x([0-9A-Fa-f]{4})", lambda m: chr(int(m.group(1), 16)), v)
            for k, v in found.items()}


def check_installer(build_dir):
    made = glob.glob(os.path.join(build_dir, "zorvik-*-kurulum.exe"))
    if len(made) != 1:
        raise Failure(f"expected one installer in {build_dir}, found {made}")
    record = version_record(os.path.join(HERE, "..", ".."))
    prefix = tempfile.mkdtemp(prefix="zorvik-install-")
    server = XServer((1280, 1024))
    try:
        make_prefix(prefix)
        env = wine_env(prefix, server.display)
        done = subprocess.run(["wine", made[0], "/S"], env=env, timeout=300,
                              capture_output=True)
        wineserver_wait(env)
        if done.returncode != 0:
            raise Failure(f"the silent install ended with {done.returncode}")
        drive = os.path.join(prefix, "drive_c")
        folder = os.path.join(drive, "Program Files", "Zorvik")
        link = os.path.join(drive, "ProgramData", "Microsoft", "Windows", "Start Menu",
                            "Programs", "Zorvik.lnk")
        exe = os.path.join(folder, "zorvik.exe")
        for path in (exe, os.path.join(folder, "kaldir.exe"), link,
                     os.path.join(folder, "lisanslar", "LGPL-3.0.txt")):
            if not os.path.exists(path):
                raise Failure(f"{os.path.relpath(path, drive)} was not installed")
        with open(link, "rb") as f:
            if "Program Files\\Zorvik\\zorvik.exe" not in f.read().decode("latin-1"):
                raise Failure("the Start-menu link does not point at the installed program")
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
        left = [p for p in (folder, link) if os.path.exists(p)]
        if registry_values(prefix, UNINSTALL_KEY) is not None:
            left.append("the uninstall entry")
        if left:
            raise Failure(f"left behind after the uninstall: {left}")
        print("  uninstalled: nothing left")
    finally:
        server.close()
        subprocess.run(["wineserver", "-k"], env=wine_env(prefix), check=False)
        shutil.rmtree(prefix, ignore_errors=True)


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
        sys.exit(run_suite(os.path.abspath(sys.argv[2]), sys.argv[3], sys.argv[4:]))
    if command == "installer":
        sys.exit(checked(check_installer, sys.argv[5]))
