#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

"""Work and memory up to the first paint: the program against its two floors.

Runs zorvik_startbench, zorvik_textfloor and zorvik_emptywindow from a build
folder and prints, side by side, the instructions each executes from its
start to its first paint and the exit that follows it (counted by callgrind,
which gives the same count run for run on a busy machine), and the peak
memory (max RSS, the least of N plain runs), with the ratios program / text
floor (target: at most 1.10 on both) and program / empty window. Builds
nothing: build the zorvik_bench target first.

Usage: firstpaint.py BUILD_DIR [-n RUNS] [--offscreen]

Without a DISPLAY (and without --offscreen) it starts its own Xvfb and stops
it at the end. Needs valgrind; peak memory needs os.wait4 (Linux).
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from startup import executable, run_once, start_xvfb  # noqa: E402

PROGRAMS = ("zorvik_startbench", "zorvik_textfloor", "zorvik_emptywindow")
TARGET = 1.10


def instructions(path, env):
    """Instructions the process executes, as callgrind counts them."""
    with tempfile.TemporaryDirectory() as folder:
        child = subprocess.Popen(
            ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + os.path.join(folder, "%p"),
             path], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        out, err = child.communicate(timeout=600)
    # A process the program forks (D-Bus's autolaunch, with no session bus)
    # reports too, with the count it inherited: the program's own is the one
    # of the process started here.
    found = re.search(rf"^=={child.pid}== Collected : (\d+)", err, re.MULTILINE)
    if child.returncode != 0 or not found or "first-paint-us" not in out:
        sys.exit(f"callgrind on {path} failed (exit {child.returncode}):\n{out}{err}")
    return int(found.group(1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("build_dir")
    parser.add_argument("-n", "--runs", type=int, default=5,
                        help="plain runs of each for the peak memory (the least counts)")
    parser.add_argument("--offscreen", action="store_true",
                        help="use the offscreen platform instead of an X display")
    args = parser.parse_args()
    if not shutil.which("valgrind"):
        sys.exit("valgrind not found (Debian package valgrind)")

    paths = {name: executable(args.build_dir, name) for name in PROGRAMS}
    env = dict(os.environ)
    xvfb = None
    if args.offscreen:
        env["QT_QPA_PLATFORM"] = "offscreen"
    elif not env.get("DISPLAY"):
        xvfb, env["DISPLAY"] = start_xvfb()
        env["QT_QPA_PLATFORM"] = "xcb"
    platform = env.get("QT_QPA_PLATFORM") or "default platform"

    counts, rss = {}, {name: [] for name in PROGRAMS}
    try:
        for name in PROGRAMS:
            counts[name] = instructions(paths[name], env)
        for run in range(args.runs):
            for name in PROGRAMS if run % 2 == 0 else reversed(PROGRAMS):
                rss[name].append(run_once(paths[name], env)[1])
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()

    least = {name: min(rss[name]) for name in PROGRAMS}
    program, floor, empty = PROGRAMS
    print(f"{platform}; instructions by callgrind; peak RSS the least of {args.runs} runs")
    print(f"{'':20} {'instructions':>14} {'peak RSS KiB':>13}")
    for name in PROGRAMS:
        print(f"{name:20} {counts[name]:14,} {least[name]:13,}")
    verdicts = []
    for label, data in (("instructions", counts), ("peak RSS", least)):
        to_floor = data[program] / data[floor]
        verdicts.append(to_floor <= TARGET)
        print(f"{label:13} program / text floor {to_floor:.3f} (target <= {TARGET})"
              f"{'' if to_floor <= TARGET else '  OVER TARGET'},"
              f" program / empty window {data[program] / data[empty]:.3f}")
    return 0 if all(verdicts) else 1


if __name__ == "__main__":
    sys.exit(main())
