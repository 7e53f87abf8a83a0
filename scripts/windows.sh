#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the Windows program on Debian 13 (as root): a static Qt cross-built
# from Debian 13's own source with its MinGW-w64 (once; cached outside the
# tree), then zorvik.exe, its installer and a portable zip in build-windows/.
# With --test it then runs the Windows test suites and the checks of the real
# program and of the installer under Wine. Packages already present are
# skipped.
#
# On another Debian release (12) it runs the same inside the Debian 13 root
# of scripts/debian.sh, with the Qt cache and this checkout's
# build-windows/ bound in at their own paths: the outputs land here as on
# Debian 13.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

run_tests=no
[ "${1:-}" = --test ] && run_tests=yes
cache=${ZORVIK_WINDOWS_CACHE:-/var/cache/zorvik-windows}

stage() { echo "== windows: $1 done after ${SECONDS}s"; }

release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
if [ "$release" != trixie ]; then
    echo "== windows: this is Debian ${release:-?}; the work runs in the Debian 13 root"
    mkdir -p "$cache" build-windows
    ZORVIK_DEBIAN_BIND="$cache $root/build-windows" \
        exec bash scripts/debian.sh 13 env ZORVIK_WINDOWS_CACHE="$cache" bash scripts/windows.sh "$@"
fi

# --- Packages ------------------------------------------------------------
packages=(
    cmake ninja-build dpkg-dev xz-utils zip
    qt6-base-dev qt6-base-dev-tools
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    nsis
    wine wine64 fonts-wine fonts-dejavu-core
    xvfb openbox x11-utils xdotool python3 imagemagick
)
# Qt's source comes from Debian's source packages: deb-src entries for the
# archives this machine already installs from, for its own release.
has_deb_src() {
    grep -qs '^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
        || grep -qsE '^Types:.*\bdeb-src\b' /etc/apt/sources.list.d/*.sources
}
if ! has_deb_src; then
    shopt -s nullglob
    one_line=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list)
    deb822=(/etc/apt/sources.list.d/*.sources)
    shopt -u nullglob
    # One-line entries: "deb [options] URI SUITE COMPONENT...".
    for file in "${one_line[@]}"; do
        [ -f "$file" ] || continue
        awk -v release="$release" '$1 == "deb" {
            rest = $0; sub(/^deb[ \t]+/, "", rest); sub(/^\[[^]]*\][ \t]*/, "", rest)
            split(rest, field, /[ \t]+/)
            if (field[2] == release || index(field[2], release "-") == 1) {
                line = $0; sub(/^deb/, "deb-src", line); print line
            }
        }' "$file"
    done > /etc/apt/sources.list.d/zorvik-deb-src.list
    # deb822 stanzas of type "deb" for this release, as "deb-src".
    for file in "${deb822[@]}"; do
        awk -v release="$release" 'BEGIN { RS = ""; ORS = "\n\n" } {
            n = split($0, line, "\n"); deb = 0; ours = 0; off = 0
            for (i = 1; i <= n; i++) {
                if (line[i] ~ /^Enabled:[ \t]*no/) off = 1
                if (line[i] ~ /^(Types|Suites):/) {
                    m = split(line[i], word, /[ \t]+/)
                    for (j = 2; j <= m; j++) {
                        if (line[i] ~ /^Types:/ && word[j] == "deb") deb = 1
                        if (line[i] ~ /^Suites:/ && (word[j] == release || index(word[j], release "-") == 1)) ours = 1
                    }
                    if (line[i] ~ /^Types:/) line[i] = "Types: deb-src"
                }
            }
            if (!deb || !ours || off) next
            out = line[1]; for (i = 2; i <= n; i++) out = out "\n" line[i]; print out
        }' "$file"
    done > /etc/apt/sources.list.d/zorvik-deb-src.sources
    [ -s /etc/apt/sources.list.d/zorvik-deb-src.list ] || rm -f /etc/apt/sources.list.d/zorvik-deb-src.list
    [ -s /etc/apt/sources.list.d/zorvik-deb-src.sources ] || rm -f /etc/apt/sources.list.d/zorvik-deb-src.sources
    has_deb_src || { echo "windows: no apt source for $release to take deb-src entries from" >&2; exit 1; }
    apt_stale=yes
fi
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ] || [ "${apt_stale:-}" = yes ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    [ ${#missing[@]} -eq 0 ] || apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
stage "packages"

# --- The static Qt -------------------------------------------------------
source dist/windows/qt.sh
# moc, rcc and uic must be of the same Qt as the source.
host_tools=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
if [ "${host_tools%%+*}" != "${qt_source_version%%+*}" ]; then
    echo "windows: the host tools are Qt ${host_tools%%+*}, the source in" \
         "dist/windows/qt.sh is Qt ${qt_source_version%%+*}" >&2
    exit 1
fi
# The key ../shared/windows-qt/unpack.sh computes too: qt.sh (with the
# source's version), the toolchain file and the patches.
qt_inputs=(dist/windows/qt.sh dist/windows/mingw-w64.cmake)
for patch in "${qt_patches[@]}"; do qt_inputs+=("dist/windows/patches/$patch"); done
qt_key=$(cat "${qt_inputs[@]}" | sha256sum | cut -c1-12)
qt_dir=$cache/qt-$qt_key
qt_prefix=$qt_dir/install

build_qt() {
    local src=$cache/src
    mkdir -p "$src"
    local dsc=$src/${qt_source_package}_${qt_source_version#*:}.dsc
    if [ ! -f "$dsc" ]; then
        (cd "$src" && apt-get source --download-only -qq "$qt_source_package=$qt_source_version") || {
            echo "windows: Debian's archive no longer carries $qt_source_package" \
                 "$qt_source_version; it carries" \
                 "$(apt-cache showsrc "$qt_source_package" | sed -n 's/^Version: //p' | sort -uV | tr '\n' ' ')" \
                 "- set qt_source_version in dist/windows/qt.sh to Debian 13's" >&2
            exit 1
        }
    fi
    # A build that stopped half-way goes on where it stopped: the key says
    # that it is the same build.
    if [ ! -f "$qt_dir/configured" ]; then
        rm -rf "$qt_dir"
        mkdir -p "$qt_dir"
        dpkg-source -x "$dsc" "$qt_dir/source" >/dev/null
        local patch
        for patch in "${qt_patches[@]}"; do
            patch -d "$qt_dir/source" -p1 < "dist/windows/patches/$patch"
        done
        mkdir -p "$qt_dir/build"
        (cd "$qt_dir/build" &&
            "$qt_dir/source/configure" -prefix "$qt_prefix" "${qt_configure_options[@]}" -- \
                -G Ninja \
                -DCMAKE_TOOLCHAIN_FILE="$root/dist/windows/mingw-w64.cmake" \
                -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) > "$qt_dir/configure.log"
        touch "$qt_dir/configured"
    fi
    (cd "$qt_dir/build" && cmake --build . --parallel && cmake --install . >/dev/null)
    python3 dist/windows/notices.py "$qt_dir/source" "$qt_prefix/licenses"
    echo "$qt_source_package $qt_source_version" > "$qt_prefix/licenses/qt-source.txt"
    # The build tree is only needed to make the install: keep the cache small.
    rm -rf "$qt_dir/build" "$qt_dir/source" "$qt_dir"/*.orig.tar.* "$qt_dir"/*.debian.tar.*
    touch "$qt_dir/complete"
}
if [ ! -f "$qt_dir/complete" ]; then
    echo "== windows: building the static Qt ($qt_source_package $qt_source_version) into" \
         "$qt_dir (18 minutes on 2 quiet cores when last timed)"
    build_qt
fi
stage "static Qt"

# --- Zorvik --------------------------------------------------------------
# A tree configured with another Qt (another key, or Debian 12's) starts
# afresh: CMake keeps the toolchain it was first given. Emptied, not
# removed, as it may be a mount point.
if [ -f build-windows/CMakeCache.txt ] \
        && ! grep -qF "$qt_prefix/" build-windows/CMakeCache.txt; then
    find build-windows -mindepth 1 -delete
fi
# Qt's own toolchain file finds the static Qt; it chains to the MinGW one.
# Debian's Qt source leaves plugins out of a program unless asked (Debian
# ships them in packages of their own); a static program links the
# platform, style and image plugins it needs.
cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/dist/windows/mingw-w64.cmake" \
    -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF
cmake --build build-windows
stage "zorvik.exe, installer and zip"
for made in build-windows/zorvik.exe build-windows/zorvik-*-kurulum.exe build-windows/zorvik-*.zip; do
    echo "   $made ($(du -h "$made" | cut -f1))"
done

if [ $run_tests = yes ]; then
    # The suites and the checks of the program and the installer, under Wine.
    cd build-windows
    ctest --output-on-failure
fi
