# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

# The static Qt: its source from Debian's archive and its build, once for
# each key, in $cache/qt-KEY/install (with a file "complete" beside it once
# it is whole, so that a tarball of qt-KEY/ is a ready-built copy). What the
# Qt is lives in dist/windows/; this is how it is made. Sourced by
# scripts/windows.sh after the packages.

source dist/windows/qt.sh
# moc, rcc and uic must be of the same Qt as the source.
host_tools=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
if [ "${host_tools%%+*}" != "${qt_source_version%%+*}" ]; then
    echo "windows: the host tools are Qt ${host_tools%%+*}, the source in" \
         "dist/windows/qt.sh is Qt ${qt_source_version%%+*}" >&2
    exit 1
fi
qt_key=$(bash scripts/windows-qt-key.sh)
qt_dir=$cache/qt-$qt_key
qt_prefix=$qt_dir/install

# Debian's source of the static Qt (the .dsc and the files it names), kept in
# the cache: the Qt is built from it, and it goes beside the exe.
qt_dsc=$cache/src/${qt_source_package}_${qt_source_version#*:}.dsc
fetch_qt_source() {
    [ -f "$qt_dsc" ] && return
    local fetched
    mkdir -p "$cache/src"
    fetched=$(mktemp -d "$cache/src/.fetch.XXXXXX")
    (cd "$fetched" && with_deb_src apt-get source --download-only -qq \
        "$qt_source_package=$qt_source_version") || {
        rm -rf "$fetched"
        echo "windows: Debian's archive no longer carries $qt_source_package" \
             "$qt_source_version; it carries" \
             "$(with_deb_src apt-cache showsrc "$qt_source_package" | sed -n 's/^Version: //p' | sort -uV | tr '\n' ' ')" \
             "- set qt_source_version in dist/windows/qt.sh to Debian 13's" >&2
        exit 1
    }
    # The .dsc last: once it is there, so is what it names.
    find "$fetched" -maxdepth 1 -type f ! -name '*.dsc' -exec mv -f {} "$cache/src/" \;
    mv -f "$fetched"/*.dsc "$cache/src/"
    rm -rf "$fetched"
}
# The files a .dsc names, one a line.
dsc_files() {
    awk '/^Files:/ { files = 1; next } /^[^ ]/ { files = 0 } files && NF == 3 { print $3 }' "$1"
}

build_qt() {
    fetch_qt_source
    # A build that stopped half-way goes on where it stopped: the key says
    # that it is the same build.
    if [ ! -f "$qt_dir/configured" ]; then
        rm -rf "$qt_dir"
        mkdir -p "$qt_dir"
        dpkg-source -x "$qt_dsc" "$qt_dir/source" >/dev/null
        local patch
        for patch in "${qt_patches[@]}"; do
            patch -d "$qt_dir/source" -p1 < "dist/windows/patches/$patch"
        done
        mkdir -p "$qt_dir/build"
    fi
    # Qt's rcc writes SOURCE_DATE_EPOCH into the resources Qt builds into
    # its libraries: for the Qt it is the time of its own source (the date
    # of Debian's last changelog entry), not the program's, so that the same
    # key is the same Qt whichever commit of the program first builds it.
    local SOURCE_DATE_EPOCH
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$qt_dir/source/debian/changelog" -STimestamp)
    export SOURCE_DATE_EPOCH
    if [ ! -f "$qt_dir/configured" ]; then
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

make_qt() {
    [ ! -f "$qt_dir/complete" ] || return 0
    echo "== windows: building the static Qt ($qt_source_package $qt_source_version) into $qt_dir"
    local started=$SECONDS
    build_qt
    echo "== windows: the static Qt took $((SECONDS - started))s on $(nproc) cores"
}
