#!/usr/bin/env bash
# Installs what building, running and testing Zorvik needs on Debian 12 (as
# root), then builds it into ./build. Packages already present are skipped.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    build-essential cmake ninja-build
    clang libclang-rt-14-dev
    qt6-base-dev qt6-qpa-plugins
    fonts-wine fonts-dejavu-core
    binutils-mingw-w64-x86-64 desktop-file-utils appstream dpkg-dev file libxml2-utils
    libxcb1-dev qt6-wayland xvfb openbox x11-utils xdotool python3
    dbus at-spi2-core python3-pyatspi
    orca speech-dispatcher speech-dispatcher-espeak-ng pulseaudio
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
