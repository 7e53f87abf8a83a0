#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Zorvik's Debian source package from the project's files (tracked and
# untracked, not the ignored build trees) and its binary package, the way
# Debian builds it (docs/debian-package.md). As root, on Debian 12 or 13.
#
#   debian-package.sh [RELEASE...]      the source package, then for each
#       release (default: bookworm trixie) the package built by sbuild in a
#       clean root, lintian --pedantic -I on both, and the autopkgtest in
#       another clean root; into build-debian/RELEASE/. The roots are
#       tarballs that mmdebstrap makes once in /var/cache/zorvik-sbuild/
#       (ZORVIK_SBUILD_CACHE moves it) and that are remade when a week old.
#   debian-package.sh --here OUT [DPKG-BUILDPACKAGE-OPTION...]
#       source and binary package built on this system with
#       dpkg-buildpackage, into OUT (emptied first).
#   debian-package.sh --reproducible OUT
#       reprotest builds the packages (--here, without their tests) twice
#       from two copies of the files, at two paths, with a different umask,
#       time zone, locale, time and more, and fails on any difference
#       between the .deb files or the source packages, printing the
#       diffoscope summary. OUT keeps the report.
#
# Every file takes its time from SOURCE_DATE_EPOCH: the caller's, else the
# last commit's, else (a copy without Git) the changelog's latest entry.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/project.sh
project=$PWD

die() { echo "debian-package.sh: $*" >&2; exit 1; }

take_commit_time || export SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -S Timestamp)

version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}

# Writes zorvik_VERSION.orig.tar.xz, the .debian.tar.xz and the .dsc into
# $1, and leaves the unpacked tree in $1/zorvik-UPSTREAM. A checkout's modes
# follow the umask it was made with, so they are set here; tar takes every
# time, owner and order from fixed values, xz runs in one thread (its
# several-thread output differs).
make_source() {
    local out=$1 tree=$1/zorvik-$upstream
    mkdir -p "$tree"
    project_files | tar -C "$tree" -xf -
    chmod -R u+rwX,go+rX,go-w "$tree"
    tar -C "$out" --sort=name --format=gnu --mtime="@$SOURCE_DATE_EPOCH" \
        --owner=0 --group=0 --numeric-owner --exclude="zorvik-$upstream/debian" \
        -cf - "zorvik-$upstream" | xz -6 -T1 > "$out/zorvik_$upstream.orig.tar.xz"
    (cd "$out" && dpkg-source --build "zorvik-$upstream" >/dev/null)
}

here() {
    local out=$1; shift
    rm -rf "$out"
    mkdir -p "$out"
    out=$(cd "$out" && pwd)
    make_source "$out"
    (cd "$out/zorvik-$upstream" && dpkg-buildpackage -us -uc --build=full "$@")
    rm -rf "$out/zorvik-$upstream"
}

reproducible() {
    local out=$1
    for tool in reprotest diffoscope faketime; do
        command -v "$tool" >/dev/null || die "$tool is missing (scripts/setup.sh installs it)"
    done
    mkdir -p "$out"
    out=$(cd "$out" && pwd)
    # reprotest copies a tree without its build trees and Git, so the time
    # and the file list are fixed here.
    local copy=$out/source
    rm -rf "$copy"
    mkdir -p "$copy"
    project_files | tar -C "$copy" -xf -
    # reprotest's variations but three: the environment, the path, home,
    # locale, time zone, umask, time (faketime), number of CPUs and kernel
    # name vary; the user does not (it needs a second account), nor the
    # host and domain name (reprotest sets them through sudo), nor the
    # order of directory listings (it needs FUSE, which a root need not
    # have). The tests are not run: the package build of the test command
    # ran them on the same code.
    local cpus=1
    [ "$(nproc)" -lt 2 ] || cpus=2
    rm -rf "$out/report"
    reprotest --vary=-user_group,-domain_host,-fileordering --min-cpus="$cpus" \
        --store-dir="$out/report" \
        -c "SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH DEB_BUILD_OPTIONS=nocheck bash scripts/debian-package.sh --here build-packages -Jauto >build-packages.log 2>&1 || { tail -40 build-packages.log; exit 1; }" \
        "$copy" \
        'build-packages/*.deb build-packages/*.dsc build-packages/*.tar.xz' \
        -- null
}

sbuild_cache=${ZORVIK_SBUILD_CACHE:-/var/cache/zorvik-sbuild}

# The clean root of a release, as sbuild and autopkgtest unpack it for each
# build: made by mmdebstrap with what every Debian build has (the buildd
# variant), and made anew once a week so that it stays near its release.
clean_root() {
    local release=$1 tarball=$sbuild_cache/$1-amd64.tar.zst
    if [ -z "$(find "$tarball" -mtime -7 2>/dev/null)" ]; then
        echo "== making the clean $release root in $tarball" >&2
        mmdebstrap --quiet --variant=buildd --mode=unshare "$release" "$tarball.new.tar.zst" >&2
        mv "$tarball.new.tar.zst" "$tarball"
    fi
    echo "$tarball"
}

in_clean_roots() {
    [ $# -gt 0 ] || set -- bookworm trixie
    for tool in sbuild mmdebstrap autopkgtest lintian; do
        command -v "$tool" >/dev/null || die "$tool is missing (scripts/setup.sh installs it)"
    done
    # sbuild and autopkgtest map the root's users onto ids of the caller's
    # own range, which a new user gets from adduser; root has none until
    # given one.
    if ! grep -qs '^root:' /etc/subuid || ! grep -qs '^root:' /etc/subgid; then
        usermod --add-subuids 2000000000-2000065535 --add-subgids 2000000000-2000065535 root
    fi
    mkdir -p "$sbuild_cache"
    exec 9>"$sbuild_cache/lock"
    flock 9
    local out=$project/build-debian source=$project/build-debian/source
    rm -rf "$source"
    mkdir -p "$source"
    make_source "$source"
    rm -rf "$source/zorvik-$upstream"
    local dsc=$source/zorvik_$version.dsc status=0 release tarball result
    for release in "$@"; do
        tarball=$(clean_root "$release")
        result=$out/$release
        rm -rf "$result"
        mkdir -p "$result"
        echo "== $release: sbuild, lintian --pedantic -I"
        # sbuild's .changes names the release it built for, the changelog
        # the one it is meant for.
        local no_release_tag=--suppress-tags=distribution-and-changes-mismatch
        # sbuild unpacks the source package and builds it again in the
        # root, source and binaries, and runs that release's lintian on
        # both; a warning fails like an error.
        if ! sbuild --chroot-mode=unshare --chroot="$tarball" --dist="$release" \
                --source --arch-any --no-arch-all --nolog --build-dir="$result" --jobs="$(nproc)" \
                --run-lintian --lintian-opts="--pedantic -I --fail-on=error,warning $no_release_tag" \
                --no-run-autopkgtest --no-run-piuparts "$dsc" \
                >"$result/sbuild.log" 2>&1; then
            tail -40 "$result/sbuild.log"
            echo "== $release: sbuild FAILED (log: $result/sbuild.log)"
            status=1
            continue
        fi
        sed -n '/^Running lintian/,/^+---/p' "$result/sbuild.log" | grep -E '^[EWIPXO]: ' || true
        grep -E '^Lintian: ' "$result/sbuild.log" | tail -1
        grep -qE '^Lintian: (pass|info)' "$result/sbuild.log" || status=1
        echo "== $release: autopkgtest"
        # The root has no package lists: --apt-upgrade fetches them first.
        autopkgtest --apt-upgrade --output-dir="$result/autopkgtest" \
            "$result/zorvik_${version}_amd64.deb" \
            "$result/zorvik_$version.dsc" \
            -- unshare --release "$release" --tarball "$tarball" >"$result/autopkgtest.log" 2>&1 \
            || { tail -40 "$result/autopkgtest.log"; status=1; }
        tail -3 "$result/autopkgtest.log"
    done
    return $status
}

case ${1:-} in
    --here) [ $# -ge 2 ] || die "--here needs a folder"; shift; here "$@" ;;
    --reproducible) [ $# -eq 2 ] || die "--reproducible needs a folder"; reproducible "$2" ;;
    -*) sed -n '7,25p' "$0" >&2; exit 2 ;;
    *) in_clean_roots "$@" ;;
esac
