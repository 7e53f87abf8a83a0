#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

"""Gathers the licence texts that zorvik.exe must carry, from the Qt source
it was linked with: Qt's own licences (LGPL 3, with the GPL 3 it builds on)
and the notices of the third-party code that Qt compiles into a static
Windows build.

    notices.py QT_SOURCE_DIR OUT_DIR

Writes OUT_DIR/LGPL-3.0.txt, OUT_DIR/GPL-3.0.txt and
OUT_DIR/ucuncu-taraf.txt. Qt lists what it bundles in qt_attribution.json
files; the ones for code a static Windows build of qtbase leaves out (other
systems' support, OpenGL, Vulkan, the network module, the features
dist/windows/qt.sh turns off) are skipped.
"""

import json
import os
import sys

# Folders (relative to the source) whose qt_attribution.json names code that
# ends up in the program: Core, Gui, Widgets and the libraries they bundle,
# as dist/windows/qt.sh configures them (no HarfBuzz, PCRE2, libjpeg,
# Markdown or PDF).
USED = [
    "src/corelib/text", "src/gui/painting",
    "src/3rdparty/blake2", "src/3rdparty/double-conversion", "src/3rdparty/easing",
    "src/3rdparty/freetype", "src/3rdparty/icc",
    "src/3rdparty/libpng", "src/3rdparty/md4", "src/3rdparty/md5",
    "src/3rdparty/rfc6234", "src/3rdparty/sha1", "src/3rdparty/sha3",
    "src/3rdparty/siphash", "src/3rdparty/tinycbor", "src/3rdparty/zlib",
]


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read().strip() + "\n"


def entries(folder):
    with open(os.path.join(folder, "qt_attribution.json"), encoding="utf-8") as f:
        data = json.loads(f.read(), strict=False)
    return data if isinstance(data, list) else [data]


def main():
    source, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    for name, target in (("LGPL-3.0-only.txt", "LGPL-3.0.txt"),
                         ("GPL-3.0-only.txt", "GPL-3.0.txt")):
        with open(os.path.join(out, target), "w", encoding="utf-8") as f:
            f.write(read(os.path.join(source, "LICENSES", name)))

    parts = []
    for relative in USED:
        folder = os.path.join(source, relative)
        if not os.path.exists(os.path.join(folder, "qt_attribution.json")):
            raise SystemExit(f"notices.py: {relative}/qt_attribution.json is missing")
        for entry in entries(folder):
            lines = [f"{entry.get('Name', entry.get('Id'))} {entry.get('Version', '')}".strip(),
                     "=" * 72]
            copyright = entry.get("Copyright")
            if copyright:
                # A string, or since Qt 6.7 also a list of lines.
                lines.append("\n".join(copyright) if isinstance(copyright, list)
                             else copyright.strip())
            lines.append(f"Licence: {entry.get('License', 'see below')}")
            files = entry.get("LicenseFile") or entry.get("LicenseFiles") or []
            for licence in [files] if isinstance(files, str) else files:
                lines += ["", read(os.path.join(folder, licence))]
            parts.append("\n".join(lines))
    with open(os.path.join(out, "ucuncu-taraf.txt"), "w", encoding="utf-8") as f:
        f.write("Zorvik, Qt 6 (LGPL 3) ile derlenmiştir. Qt'nin programa kattığı "
                "üçüncü taraf kodlarının bildirimleri:\n"
                "Zorvik is linked with Qt 6 (LGPL 3). Notices of the third-party code "
                "that Qt builds into the program:\n\n")
        f.write("\n\n".join(parts))
    return 0


if __name__ == "__main__":
    sys.exit(main())
