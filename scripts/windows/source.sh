# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

# The source of a Windows build and its time. Sourced by scripts/windows.sh.
#
# Every time the build writes is the source's (SOURCE_DATE_EPOCH): the
# caller's, else the commit's, else, in a tree without history such as an
# unpacked source archive, the one in its top-level file SOURCE_DATE_EPOCH,
# which the source archive carries for that. File times play no part: an
# unpacker may drop them.
source_time_file=SOURCE_DATE_EPOCH

take_source_time() {
    if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
        echo "== windows: SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH, as given"
    elif take_commit_time; then
        echo "== windows: SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH, the commit's time"
    elif [ -f "$source_time_file" ]; then
        SOURCE_DATE_EPOCH=$(cat "$source_time_file")
        echo "== windows: SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH, from the source archive's $source_time_file"
    else
        echo "windows: no time for this build: $PWD is no git checkout and has no" \
             "$source_time_file file (set SOURCE_DATE_EPOCH)" >&2
        exit 1
    fi
    case $SOURCE_DATE_EPOCH in
        '' | *[!0-9]*) echo "windows: SOURCE_DATE_EPOCH is no number of seconds" >&2; exit 1 ;;
    esac
    export SOURCE_DATE_EPOCH
}

# The version the project's CMakeLists.txt gives, which the release's file
# names carry.
project_version() {
    sed -n 's/^project(zorvik VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt
}

# make_source_archive OUT: the project's files as the scripts take them
# (project_files: in a checkout the tracked and untracked files git does not
# ignore; elsewhere the tree less its build folders), with the time file,
# under one top folder zorvik-VERSION/. The files alone decide its bytes:
# names in a fixed order, every entry with the source's time, owner 0,
# modes 0644 or 0755 (folders 0755), no pax times, and gzip -n leaving out
# a name and a time. A tree unpacked from it makes the same archive again.
make_source_archive() {
    local out=$1 version staging
    version=$(project_version)
    staging=$(mktemp -d)
    mkdir "$staging/zorvik-$version"
    project_files | tar -C "$staging/zorvik-$version" -xf -
    echo "$SOURCE_DATE_EPOCH" > "$staging/zorvik-$version/$source_time_file"
    find "$staging" -mindepth 1 \( -type d -o -perm /111 \) ! -type l -exec chmod 0755 {} +
    find "$staging" -mindepth 1 -type f ! -perm /111 -exec chmod 0644 {} +
    (cd "$staging" && LC_ALL=C tar --sort=name --format=posix \
        --pax-option=exthdr.name=%d/PaxHeaders/%f,delete=atime,delete=ctime \
        --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 --numeric-owner \
        -cf - "zorvik-$version") | gzip -9n > "$out.new"
    rm -rf "$staging"
    mv "$out.new" "$out"
}
