#!/usr/bin/env bash
# Makes the Windows program on Debian 12 (as root): a static Qt cross-built
# from Debian's own source with MinGW-w64 (once; cached outside the tree),
# then zorvik.exe, its installer and a portable zip in build-windows/.
# With --test it then runs the Windows test suites and the checks of the real
# program and of the installer under Wine. Packages already present are
# skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

run_tests=no
[ "${1:-}" = --test ] && run_tests=yes

stage() { echo "== windows: $1 done after ${SECONDS}s"; }

# --- Packages ------------------------------------------------------------
packages=(
    cmake ninja-build dpkg-dev xz-utils zip
    qt6-base-dev qt6-base-dev-tools
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    nsis
    wine wine64 fonts-wine fonts-dejavu-core
    xvfb openbox x11-utils xdotool python3 imagemagick
)
# Qt's source comes from Debian's source packages.
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
    cat > /etc/apt/sources.list.d/zorvik-deb-src.sources <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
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
cache=${ZORVIK_WINDOWS_CACHE:-/var/cache/zorvik-windows}
qt_inputs=(dist/windows/qt.sh dist/windows/mingw-w64.cmake)
for patch in "${qt_patches[@]}"; do qt_inputs+=("dist/windows/patches/$patch"); done
qt_key=$(cat "${qt_inputs[@]}" | sha256sum | cut -c1-12)
qt_dir=$cache/qt-$qt_key
qt_prefix=$qt_dir/install

build_qt() {
    local src=$cache/src
    mkdir -p "$src"
    if [ ! -f "$src/${qt_source_package}_${qt_source_version}.dsc" ]; then
        (cd "$src" && apt-get source --download-only -qq "$qt_source_package=$qt_source_version")
    fi
    rm -rf "$qt_dir"
    mkdir -p "$qt_dir"
    dpkg-source -x "$src/${qt_source_package}_${qt_source_version}.dsc" "$qt_dir/source" >/dev/null
    local patch
    for patch in "${qt_patches[@]}"; do
        patch -d "$qt_dir/source" -p1 < "dist/windows/patches/$patch"
    done
    mkdir -p "$qt_dir/build"
    (cd "$qt_dir/build" &&
        "$qt_dir/source/configure" -prefix "$qt_prefix" "${qt_configure_options[@]}" -- \
            -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$root/dist/windows/mingw-w64.cmake" \
            -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake &&
        cmake --build . --parallel &&
        cmake --install .)
    python3 dist/windows/notices.py "$qt_dir/source" "$qt_prefix/licenses"
    # The build tree is only needed to make the install: keep the cache small.
    rm -rf "$qt_dir/build" "$qt_dir/source" "$qt_dir"/*.orig.tar.*
    touch "$qt_dir/complete"
}
if [ ! -f "$qt_dir/complete" ]; then
    echo "== windows: building the static Qt into $qt_dir (about 40 minutes on 2 cores)"
    build_qt
fi
stage "static Qt"

# --- Zorvik --------------------------------------------------------------
# Qt's own toolchain file finds the static Qt; it chains to the MinGW one.
cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/dist/windows/mingw-w64.cmake"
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
