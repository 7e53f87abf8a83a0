#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

"""Packs a folder into a zip that is the same bytes wherever and whenever it
is made from the same files.

    zip.py OUT.zip PARENT NAME SOURCE_DATE_EPOCH

packs PARENT/NAME as NAME/... . The entries come in sorted order (a
directory listing's order is the file system's), each with the time
SOURCE_DATE_EPOCH (seconds since 1970, as UTC: a zip's times are local times
without a zone, so the maker's own zone must not enter), the mode 755 for a
program or a folder and 644 for any other file (not the maker's umask),
and no owner.
"""

import os
import sys
import time
import zipfile

# The oldest time a zip can hold.
ZIP_EPOCH = 315532800  # 1980-01-01 00:00:00 UTC


def entry(name, when, mode):
    info = zipfile.ZipInfo(name, date_time=when)
    info.create_system = 3  # Unix, so that the mode below is read as one
    info.external_attr = mode << 16
    return info


def main(out, parent, name, epoch):
    when = time.gmtime(max(int(epoch), ZIP_EPOCH))[:6]
    entries = [name + "/"]
    for here, folders, files in os.walk(os.path.join(parent, name)):
        relative = os.path.relpath(here, parent).replace(os.sep, "/")
        entries += [f"{relative}/{folder}/" for folder in folders]
        entries += [f"{relative}/{file}" for file in files]
    # Code points, not the maker's locale: a folder comes before what it holds.
    with zipfile.ZipFile(out + ".new", "w") as archive:
        for path in sorted(entries):
            if path.endswith("/"):
                info = entry(path, when, 0o40755)
                info.external_attr |= 0x10  # the MS-DOS folder flag, for Windows' own unpacker
                archive.writestr(info, b"")
                continue
            with open(os.path.join(parent, path), "rb") as f:
                data = f.read()
            mode = 0o100755 if path.endswith(".exe") else 0o100644
            archive.writestr(entry(path, when, mode), data,
                             compress_type=zipfile.ZIP_DEFLATED, compresslevel=9)
    os.replace(out + ".new", out)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
