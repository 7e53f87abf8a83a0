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
#
# What it ships is listed with its SHA256 in build-windows/SHA256SUMS, and
# --test also builds it a second time elsewhere to check that every file is
# the same byte for byte (docs/windows-reproducible.md); that second build
# sets ZORVIK_WINDOWS_ONLY_SHIPPED to build no test programs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/project.sh
root=$PWD

run_tests=no
[ "${1:-}" = --test ] && run_tests=yes
cache=${ZORVIK_WINDOWS_CACHE:-/var/cache/zorvik-windows}

stage() { echo "== windows: $1 done after ${SECONDS}s"; }

# Every time the build writes is the source's: the commit's time, unless the
# caller gives one (docs/windows-reproducible.md). Taken before the Debian 13
# root, whose copy of the tree has no history.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    if take_commit_time; then
        echo "== windows: SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH, the commit's time"
    else
        # A tree without its history, such as an unpacked source archive:
        # the time of its newest file.
        SOURCE_DATE_EPOCH=$(find . \( -path './build*' -o -path ./.git \) -prune -o -type f -printf '%T@\n' \
            | sort -n | tail -n 1 | cut -d. -f1)
        echo "== windows: SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH, the newest file's time (no git history)"
    fi
fi
export SOURCE_DATE_EPOCH

# --- The corresponding source (1) ----------------------------------------
# Whoever passes zorvik.exe on must be able to pass its source on with it:
# the project's own as it was built, in one archive beside the exe (and the
# Qt source the static Qt was made from, below). It is the tree as built,
# and a git checkout is the one place that knows which of its files are the
# project's; elsewhere (a tree unpacked from such an archive) none is made.
version=$(sed -n 's/^project(zorvik VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
source_archive=zorvik-$version-kaynak.tar.gz
# make_source_archive OUT: git archive, one top folder zorvik-VERSION/, with
# the commit's time on every entry and gzip -n leaving out a name and a
# time: the same tree gives the same bytes. A tree with changes that are
# not committed is not HEAD: what is built is the tree as it stands, the
# tracked files with their changes and the untracked ones not ignored (what
# scripts/debian.sh copies into the root), so that is what is archived,
# as a commit of its own on top of HEAD with HEAD's time. That commit is in
# no published history: the archive is then the source of this build only,
# and the script says so.
make_source_archive() {
    local out=$1 commit index tree when
    commit=$(git rev-parse --verify 'HEAD^{commit}')
    if [ -n "$(git status --porcelain)" ]; then
        index=$(mktemp)
        cp "$(git rev-parse --git-path index)" "$index"
        GIT_INDEX_FILE=$index git add -A
        tree=$(GIT_INDEX_FILE=$index git write-tree)
        rm -f "$index"
        when=$(git log -1 --format=%cI "$commit")
        commit=$(GIT_AUTHOR_NAME=Zorvik GIT_AUTHOR_EMAIL=zorvik@zorvik.invalid \
                 GIT_COMMITTER_NAME=Zorvik GIT_COMMITTER_EMAIL=zorvik@zorvik.invalid \
                 GIT_AUTHOR_DATE=$when GIT_COMMITTER_DATE=$when \
                 git commit-tree "$tree" -p "$commit" -m "The tree as built, with changes not committed")
        echo "== windows: the tree has changes that are not committed: $source_archive" \
             "holds it as built, as commit $commit on top of HEAD, which no repository has;" \
             "commit first for a build whose source is a published commit" >&2
    fi
    # Fixed modes and line ends, whatever the user's git configuration.
    git -c tar.umask=0022 -c core.autocrlf=false archive --format=tar \
        --prefix="zorvik-$version/" "$commit" | gzip -9n > "$out.new"
    mv "$out.new" "$out"
}

release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
if [ "$release" != trixie ]; then
    echo "== windows: this is Debian ${release:-?}; the work runs in the Debian 13 root"
    mkdir -p "$cache" build-windows
    # The root's copy of the tree has no git: the archive is made here and
    # handed in.
    handoff=$(mktemp -d)
    handed=
    if is_checkout; then
        make_source_archive "$handoff/$source_archive"
        handed=$handoff/$source_archive
    fi
    status=0
    ZORVIK_DEBIAN_BIND="$cache $root/build-windows $handoff" \
        bash scripts/debian.sh 13 env ZORVIK_WINDOWS_CACHE="$cache" \
            ZORVIK_WINDOWS_SOURCE_ARCHIVE="$handed" SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH" \
            bash scripts/windows.sh "$@" || status=$?
    rm -rf "$handoff"
    exit $status
fi

# --- Packages ------------------------------------------------------------
packages=(
    cmake ninja-build dpkg-dev xz-utils zip
    qt6-base-dev qt6-base-dev-tools
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    nsis
    wine wine64 fonts-wine fonts-dejavu-core
    xvfb openbox x11-utils xdotool python3 imagemagick
    python3-markdown
)
# What two builds that differ are compared with.
[ $run_tests = no ] || packages+=(diffoscope-minimal xxd)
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
    apt-get -o DPkg::Lock::Timeout=600 update -qq
    [ ${#missing[@]} -eq 0 ] || apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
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

# Debian's source of the static Qt (the .dsc and the files it names), kept in
# the cache: the Qt is built from it, and it goes beside the exe.
qt_dsc=$cache/src/${qt_source_package}_${qt_source_version#*:}.dsc
fetch_qt_source() {
    [ -f "$qt_dsc" ] && return
    local fetched
    mkdir -p "$cache/src"
    fetched=$(mktemp -d "$cache/src/.fetch.XXXXXX")
    (cd "$fetched" && apt-get source --download-only -qq "$qt_source_package=$qt_source_version") || {
        rm -rf "$fetched"
        echo "windows: Debian's archive no longer carries $qt_source_package" \
             "$qt_source_version; it carries" \
             "$(apt-cache showsrc "$qt_source_package" | sed -n 's/^Version: //p' | sort -uV | tr '\n' ' ')" \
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
    local dsc=$qt_dsc
    fetch_qt_source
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
# The second build of the reproducibility check makes only what is shipped.
cmake --build build-windows ${ZORVIK_WINDOWS_ONLY_SHIPPED:+--target zorvik_windows_packages}
stage "zorvik.exe, installer and zip"
for made in build-windows/zorvik.exe build-windows/zorvik-*-kurulum.exe build-windows/zorvik-*.zip; do
    echo "   $made ($(du -h "$made" | cut -f1))"
done

# --- The corresponding source (2) ----------------------------------------
# Beside the exe: the project's source archive (made here, or handed in from
# the checkout outside the root) and Debian's Qt source, exactly the files
# apt-get source fetched, which dpkg-source -x unpacks as the build did.
rm -f "build-windows/$source_archive"
if is_checkout; then
    make_source_archive "build-windows/$source_archive"
elif [ -n "${ZORVIK_WINDOWS_SOURCE_ARCHIVE:-}" ]; then
    cp "$ZORVIK_WINDOWS_SOURCE_ARCHIVE" "build-windows/$source_archive"
else
    echo "== windows: $root is not a git checkout: no $source_archive is written;" \
         "the source of this build is the tree itself" >&2
fi
fetch_qt_source
find build-windows -maxdepth 1 -name "${qt_source_package}_*" -delete
for file in "$qt_dsc" $(dsc_files "$qt_dsc"); do
    cp "$cache/src/${file##*/}" build-windows/
done
stage "source beside the exe"
for made in "build-windows/$source_archive" build-windows/"${qt_source_package}"_*; do
    [ ! -f "$made" ] || echo "   $made ($(du -h "$made" | cut -f1))"
done

# --- SHA256SUMS and the same bytes from a second build --------------------
# What learners are handed, at the top of build-windows/: the program, every
# file named for this release (zorvik-VERSION-...) and Debian's source of
# the static Qt (qt6-base_...) where it is put beside them. Each is the same
# bytes from any build of the same source, and SHA256SUMS, written after
# everything else, names them all (docs/windows-reproducible.md).
shipped() {
    local version
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/CMakeCache.txt)
    find build-windows -maxdepth 1 -type f \( -name zorvik.exe -o -name "zorvik-$version-*" \
            -o -name "${qt_source_package}_*" \) -printf '%f\n' | LC_ALL=C sort
}
write_sums() {
    shipped | (cd build-windows && xargs -r -d '\n' sha256sum) > build-windows/SHA256SUMS.new
    mv build-windows/SHA256SUMS.new build-windows/SHA256SUMS
}

# Builds the same source once more, from a copy of the tree at another path
# with fresh file times, later, with another umask, time zone, locale and
# home, reusing the static Qt, and compares what it ships with this build's:
# any difference fails, with diffoscope's account of it.
check_reproducible() {
    local other mask=0077 zone=ZOR-14 language=C reports=build-windows/diffoscope
    rm -rf "$reports"
    other=$(mktemp -d "${TMPDIR:-/tmp}/zorvik-ikinci.XXXXXX")
    mkdir "$other/zorvik" "$other/home"
    # A checkout gives a clone of its commit, with the changes not yet
    # committed laid over it, so that what the build takes from git is made
    # again too; a tree without git (as in the Debian 13 root) a plain copy.
    if is_checkout; then
        git clone -q --no-checkout . "$other/zorvik"
        git -C "$other/zorvik" checkout -q --detach "$(git rev-parse HEAD)"
        git ls-files -z --deleted | (cd "$other/zorvik" && xargs -0 -r rm -f --)
    fi
    project_files | tar -C "$other/zorvik" -xmf -
    [ "$(umask)" != 0077 ] || mask=0002
    [ "${TZ:-}" != "$zone" ] || zone=ZOR+12
    if locale -a 2>/dev/null | grep -x 'tr_TR.utf8' >/dev/null \
            && [[ "${LC_ALL:-${LC_CTYPE:-${LANG:-}}}" != tr_TR* ]]; then
        language=tr_TR.UTF-8
    fi
    echo "== windows: a second build in $other/zorvik (umask $mask, TZ=$zone, LC_ALL=$language)"
    if ! (cd "$other/zorvik" && umask "$mask" &&
            env -u LANGUAGE TZ="$zone" LC_ALL="$language" HOME="$other/home" \
                ZORVIK_WINDOWS_CACHE="$cache" ZORVIK_WINDOWS_ONLY_SHIPPED=yes \
                bash scripts/windows.sh) > "$other/build.log" 2>&1; then
        tail -n 40 "$other/build.log" >&2
        echo "windows: the second build failed" >&2
        rm -rf "$other"
        return 1
    fi
    local second=$other/zorvik/build-windows
    if cmp -s build-windows/SHA256SUMS "$second/SHA256SUMS"; then
        echo "   the same bytes: $(cut -d' ' -f3 build-windows/SHA256SUMS | tr '\n' ' ')"
        rm -rf "$other"
        return 0
    fi
    echo "windows: two builds of the same source differ:" >&2
    diff -u --label "this build" --label "the second build" \
        build-windows/SHA256SUMS "$second/SHA256SUMS" >&2 || true
    # A compressed file's differences run to millions of lines: here the
    # parts that differ and the first changed lines of each, the whole report
    # in build-windows/diffoscope/.
    local name report
    mkdir -p "$reports"
    while read -r name; do
        [ -f "build-windows/$name" ] && [ -f "$second/$name" ] || continue
        report=$reports/$name.txt
        diffoscope --text "$report" --text-color never \
            "build-windows/$name" "$second/$name" >/dev/null 2>&1 || true
        echo "-- diffoscope $name (all $(wc -l < "$report") lines in $report):" >&2
        grep -E '^(│ )*(├──|│┄|[-+])' "$report" | grep -vE '^(│ )*(---|\+\+\+) ' \
            | head -n 24 | cut -c1-160 >&2 || true
    done < <(cat build-windows/SHA256SUMS "$second/SHA256SUMS" | sort | uniq -u | cut -d' ' -f3 | sort -u)
    rm -rf "$other"
    return 1
}

write_sums
if [ $run_tests = yes ]; then
    # The suites and the checks of the program and the installer, under Wine.
    (cd build-windows && ctest --output-on-failure) || failed=yes
    check_reproducible || failed=yes
    stage "the checks"
    [ -z "${failed:-}" ]
fi
