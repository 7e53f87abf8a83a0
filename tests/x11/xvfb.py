# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

"""A private Xvfb on a display number the server picks itself (-displayfd),
so that tests running side by side never meet on one display."""

import os
import select
import shutil
import subprocess
import time


def start_xvfb(size, wait, new_session=False):
    """Returns (process, ":N"), or (None, None) when no Xvfb starts."""
    if not shutil.which("Xvfb"):
        return None, None
    read_end, write_end = os.pipe()
    process = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{size[0]}x{size[1]}x24",
         # Without -noreset the server resets whenever its last client
         # leaves, and a probe that leaves just then makes the next
         # connection fail.
         "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        start_new_session=new_session)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + wait
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        ready, _, _ = select.select([read_end], [], [], 0.1)
        if ready:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
    os.close(read_end)
    if not number.strip().isdigit():
        process.kill()
        process.wait()
        return None, None
    return process, ":" + number.strip().decode()
