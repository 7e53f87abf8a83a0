#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what building, running and testing Zorvik needs on Debian 12, 13 or
# testing (as root), then builds it into ./build. Packages already present are
# skipped. Every name is one all these releases carry (the clang runtime comes
# as the release's default clang's, libclang-rt-dev), except Wine's Tahoma
# (fonts-wine), which is left out where the release has none: Carlito stands
# in for it there, and is installed everywhere so that the tests can measure
# it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/project.sh

packages=(
    build-essential cmake ninja-build
    clang libclang-rt-dev
    qt6-base-dev
    fonts-wine fonts-crosextra-carlito fonts-dejavu-core fontconfig
    binutils-mingw-w64-x86-64 desktop-file-utils appstream dpkg-dev file libxml2-utils lintian reuse
    libxcb1-dev qt6-wayland xvfb openbox x11-utils xdotool python3
    dbus at-spi2-core python3-pyatspi
    orca speech-dispatcher speech-dispatcher-espeak-ng pulseaudio locales
    debhelper devscripts reprotest diffoscope-minimal faketime
    sbuild mmdebstrap uidmap autopkgtest piuparts
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    # Another apt (a second checkout's set-up) may hold the lock: wait for it.
    apt-get -o DPkg::Lock::Timeout=600 update -qq
    # Read whole before matching: grep -q stops reading at the first match,
    # and under pipefail apt-cache's broken pipe would read as "none".
    candidate=$(LC_ALL=C apt-cache policy fonts-wine)
    if ! grep -q 'Candidate: [0-9]' <<<"$candidate"; then
        echo "== set-up: this release has no fonts-wine; Carlito stands in for Tahoma"
        kept=()
        for package in "${missing[@]}"; do
            [ "$package" = fonts-wine ] || kept+=("$package")
        done
        missing=("${kept[@]}")
    fi
    apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
fi

# A font cache that fontconfig (2.15) writes under SOURCE_DATE_EPOCH, as any
# command scripts/debian.sh runs has it, keeps its folder's time without the
# nanoseconds and never holds again: every program started after it reads
# all fonts anew. Written without it, the caches hold for every later
# program, with it or without.
env -u SOURCE_DATE_EPOCH fc-cache || echo "== set-up: fc-cache failed: the fonts may be read anew at every start" >&2

# The locale a Turkish learner has: Orca speaks its own words in it.
if ! locale -a 2>/dev/null | grep -qx 'tr_TR.utf8'; then
    sed -i 's/^# *\(tr_TR.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^tr_TR.UTF-8 UTF-8' /etc/locale.gen || echo 'tr_TR.UTF-8 UTF-8' >> /etc/locale.gen
    locale-gen >/dev/null
fi

# Qt's resource compiler writes each file's time into the program.
take_commit_time || true
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
