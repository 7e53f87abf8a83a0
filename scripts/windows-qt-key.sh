#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

# Prints the key of the static Qt for Windows (its cache folder is
# qt-KEY): a hash of everything the Qt's bytes depend on. That is
# dist/windows/qt.sh (with the Qt source's version), the toolchain file, the
# patches, the scripts that build it and gather its licence notices
# (scripts/windows/qt.sh, dist/windows/notices.py), and the versions of
# Debian 13's packages that build it: the MinGW-w64 compilers, binutils, the C runtime (where the stack protector's
# and the fortified functions live) and Qt's host tools. A toolchain update
# in Debian 13 is a new key, and so a new Qt.
#
# The versions are those installed in Debian 13, else the ones apt would
# install. On another release it asks the Debian 13 root of
# scripts/debian.sh. Run from anywhere; the key is the last line printed.
set -euo pipefail
cd "$(dirname "$0")/.."

toolchain=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    mingw-w64-x86-64-dev qt6-base-dev-tools
)

if [ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" != trixie ]; then
    bash scripts/debian.sh 13 bash scripts/windows-qt-key.sh | tail -n 1
    exit
fi

source dist/windows/qt.sh
versions() {
    local package version
    for package in "${toolchain[@]}"; do
        version=$(dpkg-query -W -f='${db:Status-Abbrev} ${Version}' "$package" 2>/dev/null \
            | sed -n 's/^ii  *//p')
        [ -n "$version" ] || version=$(apt-cache policy "$package" | sed -n 's/^ *Candidate: //p')
        case $version in
            '' | '(none)') echo "windows-qt-key: Debian 13 has no $package" >&2; exit 1 ;;
        esac
        echo "$package $version"
    done
}
inputs=(dist/windows/qt.sh dist/windows/mingw-w64.cmake scripts/windows/qt.sh dist/windows/notices.py)
for patch in "${qt_patches[@]}"; do inputs+=("dist/windows/patches/$patch"); done
{ cat "${inputs[@]}"; versions; } | sha256sum | cut -c1-12
