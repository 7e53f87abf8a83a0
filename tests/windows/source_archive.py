#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

"""The source that scripts/windows.sh writes beside zorvik.exe, checked as
whoever passes the exe on relies on it.

    source_archive.py BUILD_DIR SOURCE_ROOT ZORVIK.EXE

The project's archive (zorvik-VERSION-kaynak.tar.gz) must hold, under one
top folder and nothing beside it, exactly the files the exe was built from:
those of SOURCE_ROOT that git does not ignore (in the Debian 13 root, the
copy scripts/debian.sh made of the checkout's tracked and untracked
files), and, where SOURCE_ROOT is a git checkout, the content of the commit
the archive names, as git archive gives it. Debian's Qt source beside it
must be whole (the .dsc's checksums), of the Qt version the exe reports, and
the one the archive's own build recipe asks for; BENIOKU.txt in the zip must
name both.
"""

import fnmatch
import glob
import gzip
import hashlib
import io
import os
import re
import subprocess
import sys
import tarfile
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "x11"))
from desktop_test import Failure, cannot_run  # noqa: E402


def tar_files(data):
    """{path: (executable, content)} of a tar's files and links, and its
    global pax header."""
    files = {}
    with tarfile.open(fileobj=io.BytesIO(data)) as tar:
        for member in tar.getmembers():
            if member.isdir():
                continue
            if member.issym():
                files[member.name] = (False, b"link:" + member.linkname.encode())
            elif member.isfile():
                files[member.name] = (bool(member.mode & 0o100), tar.extractfile(member).read())
            else:
                raise Failure(f"{member.name} is neither a file, a link nor a folder")
        return files, tar.pax_headers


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


def git(root, *args):
    return subprocess.run(["git", "-C", root, *args], capture_output=True, check=True).stdout


def is_checkout(root):
    try:
        top = git(root, "rev-parse", "--show-toplevel").decode().strip()
    except (OSError, subprocess.CalledProcessError):
        return False
    return os.path.realpath(top) == os.path.realpath(root)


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


def check_project_archive(build_dir, source_root):
    made = glob.glob(os.path.join(build_dir, "zorvik-*-kaynak.tar.gz"))
    if not made:
        if is_checkout(source_root):
            raise Failure(f"no source archive in {build_dir}, although {source_root} is a "
                          "git checkout")
        return None
    if len(made) > 1:
        raise Failure(f"more than one source archive: {made}")
    with open(made[0], "rb") as f:
        packed = f.read()
    # gzip's header: no file name (FLG.FNAME) and no time, as gzip -n writes.
    if packed[3] & 0x08 or packed[4:8] != b"\0\0\0\0":
        raise Failure("the archive's gzip header carries a file name or a time")
    archived, pax = tar_files(gzip.decompress(packed))
    top = os.path.basename(made[0])[:-len("-kaynak.tar.gz")] + "/"
    outside = sorted(p for p in archived if not p.startswith(top))
    if outside:
        raise Failure(f"the archive holds files outside {top}: {outside[:5]}")
    archived = {p[len(top):]: v for p, v in archived.items()}
    commit = pax.get("comment", "")
    if not re.fullmatch(r"[0-9a-f]{40}", commit):
        raise Failure(f"the archive names no commit (git archive's pax comment is {commit!r})")

    # What was built: the tree as it stands (in the root, the copy made of
    # the checkout for the build).
    compare(archived, tree_files(source_root), f"the tree built ({source_root})")
    if is_checkout(source_root):
        # And the content of the commit it names, as git archive gives it
        # (with the settings that make its bytes, not the user's).
        expected, _ = tar_files(git(source_root, "-c", "core.autocrlf=false", "archive",
                                    "--format=tar", commit))
        compare(archived, expected, f"commit {commit[:12]}")
    print(f"  {os.path.basename(made[0])}: {len(archived)} files under {top}, those of the "
          f"tree built{' and' if is_checkout(source_root) else ','} of commit {commit[:12]}")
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


def main(build_dir, source_root, exe):
    found = check_project_archive(build_dir, source_root)
    if found is None:
        status = cannot_run(f"{source_root} is not a git checkout, so scripts/windows.sh "
                            "wrote no source archive")
        if status:
            return status
        name, archived = None, None
    else:
        name, archived = found
    dsc = check_qt_source(build_dir, exe, archived)
    check_readme_names(build_dir, [n for n in (name, dsc) if n])
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(*sys.argv[1:4]))
    except Failure as failure:
        print(f"FAIL: {failure}")
        sys.exit(1)
