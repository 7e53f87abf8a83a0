#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

"""The source that scripts/windows.sh writes beside zorvik.exe, checked as
whoever passes the exe on relies on it, and the shipped files checked for
the building machine's folders.

    source_archive.py BUILD_DIR SOURCE_ROOT ZORVIK.EXE QT_PREFIX

The project's archive (zorvik-VERSION-kaynak.tar.gz) must hold, under one
top folder and nothing beside it, exactly the files the exe was built from:
those of SOURCE_ROOT that git does not ignore (in the Debian 13 root, the
copy scripts/debian.sh made of the checkout's tracked and untracked
files), and the file SOURCE_DATE_EPOCH with the build's time; its bytes
come from the files alone (names in order, that time on every entry, owner
0, fixed modes). Debian's Qt source beside it must be whole (the .dsc's
checksums), of the Qt version the exe reports, and the one the archive's
own build recipe asks for; BENIOKU.txt in the zip must name both. No
shipped file may name the source or build folder or the folder of the
static Qt's cache: the same source builds the same bytes anywhere.
"""

import fnmatch
import glob
import gzip
import hashlib
import io
import os
import re
import sys
import tarfile
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "x11"))
from desktop_test import Failure  # noqa: E402


def tar_files(data):
    """{path: (executable, content)} of a tar's files and links, and its
    members in their order."""
    files = {}
    with tarfile.open(fileobj=io.BytesIO(data)) as tar:
        members = tar.getmembers()
        for member in members:
            if member.isdir():
                continue
            if member.issym():
                files[member.name] = (False, b"link:" + member.linkname.encode())
            elif member.isfile():
                files[member.name] = (bool(member.mode & 0o100), tar.extractfile(member).read())
            else:
                raise Failure(f"{member.name} is neither a file, a link nor a folder")
        return files, members


def ignored_patterns(root):
    with open(os.path.join(root, ".gitignore"), encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


def is_ignored(relative, is_dir, patterns):
    """The top-level .gitignore's patterns as git reads them: "/" at the
    start anchors one to the top, "/" at the end matches folders only."""
    name = relative.rsplit("/", 1)[-1]
    for pattern in patterns:
        if pattern.endswith("/"):
            if not is_dir:
                continue
            pattern = pattern[:-1]
        if pattern.startswith("/"):
            if fnmatch.fnmatchcase(relative, pattern[1:]):
                return True
        elif fnmatch.fnmatchcase(name, pattern):
            return True
    return False


def tree_files(root):
    """{path: (executable, content)} of the tree as it stands, leaving out
    git's own files and what its .gitignore leaves out (build trees,
    caches): the files a build of it reads."""
    patterns = ignored_patterns(root)
    files = {}
    for folder, dirs, names in os.walk(root):
        relative = os.path.relpath(folder, root).replace(os.sep, "/")
        relative = "" if relative == "." else relative + "/"
        dirs[:] = [d for d in dirs
                   if d != ".git" and not is_ignored(relative + d, True, patterns)]
        for name in names:
            path = os.path.join(folder, name)
            if name == ".git" or is_ignored(relative + name, False, patterns):
                continue
            if os.path.islink(path):
                files[relative + name] = (False, b"link:" + os.readlink(path).encode())
            else:
                with open(path, "rb") as f:
                    files[relative + name] = (os.access(path, os.X_OK), f.read())
    return files


def compare(archived, expected, what):
    missing = sorted(set(expected) - set(archived))
    extra = sorted(set(archived) - set(expected))
    differ = sorted(p for p in set(archived) & set(expected) if archived[p] != expected[p])
    faults = []
    for name, paths in (("missing", missing), ("not in " + what, extra),
                        ("with other bytes or mode", differ)):
        if paths:
            faults.append(f"{len(paths)} {name}: {', '.join(paths[:5])}")
    if faults:
        raise Failure(f"the archive is not {what}: " + "; ".join(faults))


TIME_FILE = "SOURCE_DATE_EPOCH"


def check_project_archive(build_dir, source_root):
    made = glob.glob(os.path.join(build_dir, "zorvik-*-kaynak.tar.gz"))
    if len(made) != 1:
        raise Failure(f"expected one source archive in {build_dir}, found {made}")
    with open(made[0], "rb") as f:
        packed = f.read()
    # gzip's header: no file name (FLG.FNAME) and no time, as gzip -n writes.
    if packed[3] & 0x08 or packed[4:8] != b"\0\0\0\0":
        raise Failure("the archive's gzip header carries a file name or a time")
    archived, members = tar_files(gzip.decompress(packed))
    top = os.path.basename(made[0])[:-len("-kaynak.tar.gz")] + "/"
    outside = sorted(p for p in archived if not p.startswith(top))
    if outside:
        raise Failure(f"the archive holds files outside {top}: {outside[:5]}")
    archived = {p[len(top):]: v for p, v in archived.items()}

    # The build's time travels as a file, the same on every entry.
    if TIME_FILE not in archived:
        raise Failure(f"the archive has no {TIME_FILE} file")
    when = archived[TIME_FILE][1].decode().strip()
    if not when.isdigit() or when != os.environ.get("SOURCE_DATE_EPOCH", when):
        raise Failure(f"the archive's {TIME_FILE} says {when!r}, the build's time is "
                      f"{os.environ.get('SOURCE_DATE_EPOCH')}")
    # Each folder's entries in the order of their names, a folder's own
    # right after it.
    names = [m.name.split("/") for m in members]
    if names != sorted(names):
        raise Failure("the archive's entries are not in the order of their names")
    for member in members:
        mode = 0o755 if member.isdir() or member.mode & 0o111 else 0o644
        if member.issym():
            mode = member.mode
        if (member.mtime != int(when) or member.uid or member.gid or member.uname
                or member.gname or member.mode != mode
                or set(member.pax_headers) - {"path", "linkpath"}):
            raise Failure(f"{member.name} in the archive has time {member.mtime}, owner "
                          f"{member.uid}:{member.gid} {member.uname!r}, mode {member.mode:o}, "
                          f"pax {sorted(member.pax_headers)}: not the files' alone")

    # What was built: the tree as it stands (in the root, the copy made of
    # the checkout for the build).
    expected = tree_files(source_root)
    expected[TIME_FILE] = archived[TIME_FILE]
    compare(archived, expected, f"the tree built ({source_root})")
    print(f"  {os.path.basename(made[0])}: {len(archived)} files under {top}, those of the "
          f"tree built, each with the time in its {TIME_FILE} ({when})")
    return os.path.basename(made[0]), archived


def exe_qt_version(exe):
    """The Qt version zorvik.exe reports: QLibraryInfo::build()'s text, which
    the static Qt builds into it."""
    with open(exe, "rb") as f:
        found = set(re.findall(rb"Qt (\d+\.\d+\.\d+) \([^)]*static[^)]*\)", f.read()))
    if len(found) != 1:
        raise Failure(f"zorvik.exe reports {len(found)} Qt versions: {sorted(found)}")
    return found.pop().decode()


def read_dsc(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    fields = dict(re.findall(r"^([A-Za-z0-9-]+): *(.*)$", text, re.M))
    sums = re.search(r"^Checksums-Sha256:\n((?: .*\n)+)", text, re.M)
    if not sums:
        raise Failure(f"{os.path.basename(path)} lists no SHA-256 checksums")
    files = [line.split() for line in sums.group(1).splitlines()]
    return fields["Source"], fields["Version"], files


def check_qt_source(build_dir, exe, archived):
    dscs = glob.glob(os.path.join(build_dir, "*.dsc"))
    if len(dscs) != 1:
        raise Failure(f"expected one Qt source .dsc beside the exe, found {dscs}")
    package, version, files = read_dsc(dscs[0])
    for checksum, size, name in files:
        path = os.path.join(build_dir, name)
        if not os.path.exists(path):
            raise Failure(f"{name}, named by {os.path.basename(dscs[0])}, is not beside it")
        with open(path, "rb") as f:
            data = f.read()
        if len(data) != int(size) or hashlib.sha256(data).hexdigest() != checksum:
            raise Failure(f"{name} is not the file {os.path.basename(dscs[0])} names")
    upstream = re.sub(r"^\d+:", "", version).rsplit("-", 1)[0]
    qt = exe_qt_version(exe)
    if re.match(r"\d+\.\d+\.\d+", upstream).group(0) != qt:
        raise Failure(f"the Qt source beside the exe is {package} {version}, the exe reports Qt {qt}")
    for _, _, name in files:
        if upstream not in name:
            raise Failure(f"{name} is not named with the upstream version {upstream}")
    if archived is not None:
        recipe = archived["dist/windows/qt.sh"][1].decode()
        asked = re.search(r"^qt_source_version=(\S+)", recipe, re.M).group(1)
        if asked != version:
            raise Failure(f"the archive's dist/windows/qt.sh builds Qt from {asked}, "
                          f"the source beside it is {version}")
    print(f"  {os.path.basename(dscs[0])} and {len(files)} files: {package} {version}, "
          f"the Qt {qt} zorvik.exe reports")
    return os.path.basename(dscs[0])


def check_readme_names(build_dir, names):
    zips = glob.glob(os.path.join(build_dir, "zorvik-*-win64.zip"))
    if len(zips) != 1:
        raise Failure(f"expected one zip in {build_dir}, found {zips}")
    with zipfile.ZipFile(zips[0]) as z:
        readme = z.read("Zorvik/lisanslar/BENIOKU.txt").decode("utf-8")
    for name in names:
        if readme.count(name) < 2:
            raise Failure(f"BENIOKU.txt does not name {name} in both languages")
    print(f"  BENIOKU.txt names {', '.join(names)}")


def shipped_contents(build_dir):
    """(name, bytes) of every file SHA256SUMS names, of what the zip holds
    and of the source archive's names. Debian's own Qt source files are left out: they
    are Debian's bytes, copied."""
    with open(os.path.join(build_dir, "SHA256SUMS"), encoding="utf-8") as f:
        names = [line.split(None, 1)[1].strip() for line in f if line.strip()]
    for name in names:
        if re.search(r"\.(dsc|orig\.tar\.\w+|debian\.tar\.\w+)$", name):
            continue
        with open(os.path.join(build_dir, name), "rb") as f:
            data = f.read()
        yield name, data
        if name.endswith(".zip"):
            with zipfile.ZipFile(io.BytesIO(data)) as z:
                for entry in z.namelist():
                    yield f"{name}:{entry}", z.read(entry)
        elif name.endswith(".tar.gz"):
            # Its files are the source, which may well speak of the default
            # cache folder; what the archiving adds is the entries' names.
            with tarfile.open(fileobj=io.BytesIO(data)) as tar:
                yield f"{name} (names)", "\n".join(tar.getnames()).encode()


def check_no_build_folders(build_dir, folders):
    """No shipped file names a folder of the machine that built it, in
    either byte form a Windows program keeps text in, with either slash."""
    forms = []
    for folder in folders:
        folder = os.path.normpath(folder)
        for text in {folder, folder.replace("/", "\\")}:
            forms += [(folder, text.encode()), (folder, text.encode("utf-16-le"))]
    found = []
    count = 0
    for name, data in shipped_contents(build_dir):
        count += 1
        found += [f"{name} holds {folder}" for folder, form in forms if form in data]
    if found:
        raise Failure("shipped files name the building machine's folders: "
                      + "; ".join(sorted(set(found))[:8]))
    print(f"  {count} shipped files and entries name none of {', '.join(folders)}")


def build_folders(build_dir, source_root, qt_prefix):
    """The source and build folders, and the static Qt's cache folder (the
    folder of qt-KEY/install)."""
    return [os.path.realpath(source_root), os.path.realpath(build_dir),
            os.path.dirname(os.path.dirname(os.path.realpath(qt_prefix)))]


def main(build_dir, source_root, exe, qt_prefix):
    name, archived = check_project_archive(build_dir, source_root)
    dsc = check_qt_source(build_dir, exe, archived)
    check_readme_names(build_dir, [name, dsc])
    check_no_build_folders(build_dir, build_folders(build_dir, source_root, qt_prefix))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(*sys.argv[1:5]))
    except Failure as failure:
        print(f"FAIL: {failure}")
        sys.exit(1)
