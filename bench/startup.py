#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

"""Start-up of the program against an empty Qt window of the same size.

Runs zorvik_startbench and zorvik_emptywindow from a build folder in turn,
N times each, and prints for both the time from spawning the process to its
window's first paint and the peak memory (max RSS), with the ratios
program / empty window. zorvik_textfloor (the empty window with the
program's texts on plain labels) runs alongside as a second, informative
floor. Builds nothing: build the zorvik_bench target first.

Usage: startup.py BUILD_DIR [-n RUNS] [--offscreen]

Without a DISPLAY (and without --offscreen) it starts its own Xvfb on a free
display and stops it at the end. Peak memory needs os.wait4 (Linux, macOS).
"""
import argparse
import os
import statistics
import subprocess
import sys
import threading
import time

PROGRAMS = ("zorvik_startbench", "zorvik_emptywindow", "zorvik_textfloor")
TARGET = 1.25


def executable(build_dir, name):
    path = os.path.join(build_dir, "bench", name + (".exe" if os.name == "nt" else ""))
    if not os.path.exists(path):
        sys.exit(f"{path} not found: build the zorvik_bench target first")
    return path


def start_xvfb():
    """Starts Xvfb on a display it picks itself; returns (process, ':N')."""
    read_end, write_end = os.pipe()
    try:
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                 "1280x1024x24", "-nolisten", "tcp"],
                                pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    except FileNotFoundError:
        sys.exit("no DISPLAY and no Xvfb: install Xvfb, set DISPLAY or pass --offscreen")
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        xvfb.kill()
        sys.exit("Xvfb did not start")
    return xvfb, ":" + number


def run_once(path, env, timeout=30):
    """Returns (ms from spawn to first paint, peak RSS in KiB or None,
    CPU ms (user + system) or None)."""
    spawned_us = time.time_ns() // 1000
    child = subprocess.Popen([path], env=env, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, text=True)
    killer = threading.Timer(timeout, child.kill)
    killer.start()
    out, err = child.stdout.read(), child.stderr.read()
    if hasattr(os, "wait4"):
        _, status, usage = os.wait4(child.pid, 0)
        child.returncode = os.waitstatus_to_exitcode(status)
        # ru_maxrss is in KiB on Linux, in bytes on macOS.
        rss = usage.ru_maxrss // (1024 if sys.platform == "darwin" else 1)
        cpu = (usage.ru_utime + usage.ru_stime) * 1000
    else:
        child.wait()
        rss = cpu = None
    killer.cancel()
    fields = out.split()
    if child.returncode != 0 or len(fields) != 2 or fields[0] != "first-paint-us":
        sys.exit(f"{path} failed (exit {child.returncode}):\n{out}{err}")
    return (int(fields[1]) - spawned_us) / 1000.0, rss, cpu


def summary(values):
    return statistics.median(values), min(values), max(values)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("build_dir")
    parser.add_argument("-n", "--runs", type=int, default=15)
    parser.add_argument("--warmup", type=int, default=1, help="uncounted runs of each first")
    parser.add_argument("--offscreen", action="store_true",
                        help="use the offscreen platform instead of an X display")
    args = parser.parse_args()

    paths = {name: executable(args.build_dir, name) for name in PROGRAMS}
    env = dict(os.environ)
    xvfb = None
    if args.offscreen:
        env["QT_QPA_PLATFORM"] = "offscreen"
    elif sys.platform.startswith("linux") and not env.get("DISPLAY") \
            and not env.get("WAYLAND_DISPLAY"):
        xvfb, env["DISPLAY"] = start_xvfb()
        env["QT_QPA_PLATFORM"] = "xcb"
    platform = env.get("QT_QPA_PLATFORM") or "default platform"
    where = f" on DISPLAY {env['DISPLAY']}" if env.get("DISPLAY") and platform != "offscreen" else ""

    times = {name: [] for name in PROGRAMS}
    rss = {name: [] for name in PROGRAMS}
    cpu = {name: [] for name in PROGRAMS}
    try:
        for run in range(args.warmup + args.runs):
            # Alternating, so that drift in the machine's speed hits both alike.
            for name in PROGRAMS if run % 2 == 0 else reversed(PROGRAMS):
                ms, kib, cpu_ms = run_once(paths[name], env)
                if run >= args.warmup:
                    times[name].append(ms)
                    rss[name].append(kib)
                    cpu[name].append(cpu_ms)
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()

    print(f"{args.runs} runs each after {args.warmup} warm-up, {platform}{where}")
    print(f"{'':20} {'start to paint ms':>28}   {'peak RSS KiB':>26}")
    print(f"{'':20} {'median':>8} {'min':>9} {'max':>9}   {'median':>8} {'min':>8} {'max':>8}")
    for name in PROGRAMS:
        t = summary(times[name])
        line = f"{name:20} {t[0]:8.1f} {t[1]:9.1f} {t[2]:9.1f}"
        if None not in rss[name]:
            r = summary(rss[name])
            line += f"   {r[0]:8.0f} {r[1]:8d} {r[2]:8d}"
        print(line)

    program, empty, _ = PROGRAMS
    verdicts = []
    figures = [("start to paint", times)]
    if None not in rss[program]:
        figures.append(("peak RSS", rss))
    for label, data in figures:
        ratio = statistics.median(data[program]) / statistics.median(data[empty])
        pairs = [a / b for a, b in zip(data[program], data[empty])]
        verdicts.append(ratio <= TARGET)
        print(f"ratio {label:15} {ratio:5.2f} (pairwise median {statistics.median(pairs):.2f},"
              f" min {min(pairs):.2f}, max {max(pairs):.2f}); target <= {TARGET}"
              f"{'' if ratio <= TARGET else '  OVER TARGET'}")
    if None not in cpu[program]:
        # Not a target: on a busy machine the wall clock mostly measures the
        # other processes, the CPU time much less so.
        ratio = statistics.median(cpu[program]) / statistics.median(cpu[empty])
        pairs = [a / b for a, b in zip(cpu[program], cpu[empty])]
        print(f"ratio {'CPU time':15} {ratio:5.2f} (pairwise median {statistics.median(pairs):.2f},"
              f" min {min(pairs):.2f}, max {max(pairs):.2f}); user + system, for comparison")
        figures.append(("CPU time", cpu))
    floor = PROGRAMS[2]
    for label, data in figures:
        ratio = statistics.median(data[floor]) / statistics.median(data[empty])
        print(f"text floor {label:15} {ratio:5.2f} (the same texts alone, on an empty window)")
    return 0 if all(verdicts) else 1


if __name__ == "__main__":
    sys.exit(main())
