# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

# The release's files beside the exe in build-windows/, and SHA256SUMS.
# Whoever passes zorvik.exe on must be able to pass its source on with it:
# the project's own as it was built (scripts/windows/source.sh) and Debian's
# source of the static Qt, exactly the files apt-get source fetched, which
# dpkg-source -x unpacks as the build did. Sourced by scripts/windows.sh
# after the program.

# What learners are handed, at the top of build-windows/: the program, every
# file named for this release (zorvik-VERSION-...) and Debian's source of
# the static Qt (qt6-base_...). Each is the same bytes from any build of the
# same source, and SHA256SUMS, written after everything else, names them all
# (docs/windows-reproducible.md).
shipped() {
    local version=$1
    find build-windows -maxdepth 1 -type f \( -name zorvik.exe -o -name "zorvik-$version-*" \
            -o -name "${qt_source_package}_*" \) -printf '%f\n' | LC_ALL=C sort
}

write_release_files() {
    local version file
    version=$(project_version)
    make_source_archive "build-windows/zorvik-$version-kaynak.tar.gz"
    fetch_qt_source
    find build-windows -maxdepth 1 -name "${qt_source_package}_*" -delete
    for file in "$qt_dsc" $(dsc_files "$qt_dsc"); do
        cp "$cache/src/${file##*/}" build-windows/
    done
    shipped "$version" | (cd build-windows && xargs -r -d '\n' sha256sum) > build-windows/SHA256SUMS.new
    mv build-windows/SHA256SUMS.new build-windows/SHA256SUMS
    while read -r _ file; do
        echo "   build-windows/$file: $(stat -c %s "build-windows/$file") bytes"
    done < build-windows/SHA256SUMS
}
