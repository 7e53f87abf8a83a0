# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

# zorvik.exe, its installer and the portable zip in build-windows/, linked
# with the static Qt of scripts/windows/qt.sh. Sourced by scripts/windows.sh.

# build_program MODE: with test, the test programs too; else only what is
# shipped.
build_program() {
    local testing=OFF target=(--target zorvik_windows_packages)
    [ "$1" != test ] || { testing=ON; target=(); }
    # A tree configured with another Qt (another key, or Debian 12's) starts
    # afresh: CMake keeps the toolchain it was first given. Emptied, not
    # removed, as it may be a mount point.
    if [ -f build-windows/CMakeCache.txt ] \
            && ! grep -qF "$qt_prefix/" build-windows/CMakeCache.txt; then
        find build-windows -mindepth 1 -delete
    fi
    # Qt's own toolchain file finds the static Qt; it chains to the MinGW one
    # (which also hardens the program's code). Debian's Qt source leaves
    # plugins out of a program unless asked (Debian ships them in packages
    # of their own); a static program links the platform, style and image
    # plugins it needs.
    cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/dist/windows/mingw-w64.cmake" \
        -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF -DBUILD_TESTING=$testing
    cmake --build build-windows "${target[@]}"
    local made
    for made in build-windows/zorvik.exe build-windows/zorvik-*-kurulum.exe build-windows/zorvik-*.zip; do
        echo "   $made: $(stat -c %s "$made") bytes"
    done
}
