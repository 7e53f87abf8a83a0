#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Zorvik's Debian source package from the project's files (tracked and
# untracked, not what .gitignore names) and its binary package, the way
# Debian builds it (docs/debian-package.md). As root, on Debian 12 or 13.
#
#   debian-package.sh [RELEASE...]
#       for each release (bookworm, trixie, or testing; default: bookworm
#       trixie) the source package, then the package built from it by sbuild
#       in a clean root, lintian --pedantic -I on both, and the autopkgtest
#       in another clean root; into build-debian/RELEASE/ (the source
#       packages into build-debian/source/). The roots are tarballs that
#       mmdebstrap makes once in /var/cache/zorvik-sbuild/
#       (ZORVIK_SBUILD_CACHE moves it) and that are remade when a week old;
#       ZORVIK_STALE_MIRROR=yes makes and uses roots whose apt takes an
#       expired Release file.
#   debian-package.sh --upgrade
#       after a build of bookworm and trixie: a user's upgrade, in a clean
#       Debian 12 root, from the 12 package to the 13 one with the system,
#       and from one build to a rebuild of it with a higher revision, then
#       piuparts' install and purge of each release's package.
#   debian-package.sh --here OUT [DPKG-BUILDPACKAGE-OPTION...]
#       the source and binary package for the release of this system, built
#       on it with dpkg-buildpackage, into OUT (emptied first).
#   debian-package.sh --reproducible OUT
#       reprotest builds the packages (--here, without their tests) twice
#       from two copies of the files, at two paths, with a different umask,
#       time zone, locale, time and more, and fails on any difference
#       between the .deb files or the source packages, printing the
#       diffoscope summary. OUT keeps the report.
#
# One source, a version for each release: the changelog gets, at build
# time, an entry that names the release (the version's ~deb12u1, ~deb13u1),
# and for a build between releases the commit (+git<date>.<commit>:
# scripts/project.sh's take_snapshot), dated with the commit, so that a
# package says what it is and its .dsc alone builds the same bytes again,
# every time in them being the changelog's.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/project.sh
project=$PWD

die() { echo "debian-package.sh: $*" >&2; exit 1; }
usage() { sed -n '5,/^set -euo/{/^set -euo/d; s/^# \{0,1\}//; p}' "$0" >&2; exit 2; }

arch=$(dpkg --print-architecture)

# The releases a package is built for: the name the script takes, the
# release's codename (the changelog's distribution) and number (the
# version's mark). testing is the release after the last stable one.
release_of() {
    case $1 in
        bookworm) echo "bookworm 12" ;;
        trixie) echo "trixie 13" ;;
        testing | forky) echo "forky 14" ;;
        *) return 1 ;;
    esac
}

# The snapshot part of the version (empty for a release); in a copy without
# Git, the caller's or none.
take_snapshot || ZORVIK_SNAPSHOT=${ZORVIK_SNAPSHOT:-}
# The build's changelog entry is dated with the commit (or the caller's time).
take_commit_time || true

# Puts an entry on top of the changelog of tree $1: version $2, distribution
# $3, text $4, dated $5 (seconds since 1970).
add_entry() {
    local changelog=$1/debian/changelog maintainer
    maintainer=$(dpkg-parsechangelog -l "$changelog" -S Maintainer)
    {
        printf 'zorvik (%s) %s; urgency=medium\n\n  * %s\n\n -- %s  %s\n\n' \
            "$2" "$3" "$4" "$maintainer" "$(LC_ALL=C date -u -R -d "@$5")"
        cat "$changelog"
    } > "$changelog.new"
    mv "$changelog.new" "$changelog"
}

# Writes the source package for release $2 into $1 (the .orig.tar.xz, the
# release's .debian.tar.xz and .dsc), leaves its tree in $1/zorvik-UPSTREAM,
# and sets version (the package's) and upstream. tar takes every time, owner
# and order from fixed values, xz runs in one thread (its several-thread
# output differs).
make_source() {
    local out=$1 info codename number time
    info=$(release_of "$2") || die "no such release: $2"
    read -r codename number <<<"$info"
    version=$(dpkg-parsechangelog -S Version)
    upstream=${version%-*}$ZORVIK_SNAPSHOT
    local tree=$out/zorvik-$upstream
    rm -rf "$tree"
    mkdir -p "$tree"
    project_files | tar -C "$tree" -xf -
    # The build's entries: for a snapshot one for its commit, then one for
    # the release. The latter is dated with the commit (else the caller's
    # time, else a second after the latest entry), and lintian wants each
    # entry newer than the one below: the snapshot's is a second older.
    local latest
    latest=$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Timestamp)
    time=${SOURCE_DATE_EPOCH:-$((latest + 1))}
    local earliest=$((latest + 1))
    [ -z "$ZORVIK_SNAPSHOT" ] || earliest=$((latest + 2))
    [ "$time" -ge "$earliest" ] || die "the changelog's latest entry is not older than the commit (or SOURCE_DATE_EPOCH)"
    version=$upstream-${version##*-}
    if [ -n "$ZORVIK_SNAPSHOT" ]; then
        add_entry "$tree" "$version" UNRELEASED \
            "A build between releases, of commit ${ZORVIK_SNAPSHOT#*.}." $((time - 1))
    fi
    version=$version~deb${number}u1
    add_entry "$tree" "$version" "$codename" "Built for Debian $number ($codename)." "$time"
    # A checkout's modes follow the umask it was made with, and its files'
    # times when they were written: both are set here, for both tarballs.
    chmod -R u+rwX,go+rX,go-w "$tree"
    find "$tree" -exec touch -h -d "@$time" {} +
    tar -C "$out" --sort=name --format=gnu --mtime="@$time" \
        --owner=0 --group=0 --numeric-owner --exclude="zorvik-$upstream/debian" \
        -cf - "zorvik-$upstream" | xz -6 -T1 > "$out/zorvik_$upstream.orig.tar.xz"
    (cd "$out" && dpkg-source --build "zorvik-$upstream" >/dev/null)
}

# This system's release, by its codename.
this_release() {
    local VERSION_CODENAME=
    . /etc/os-release
    release_of "$VERSION_CODENAME" >/dev/null || die "not a release this script builds for: ${VERSION_CODENAME:-unknown}"
    echo "$VERSION_CODENAME"
}

here() {
    local out=$1; shift
    rm -rf "$out"
    mkdir -p "$out"
    out=$(cd "$out" && pwd)
    make_source "$out" "$(this_release)"
    # A release without Wine's fonts builds with the profile that leaves
    # them out (debian/control). apt-cache's answer is read whole before
    # matching (grep -q's early exit would break its pipe).
    local policy profile=()
    policy=$(LC_ALL=C apt-cache policy fonts-wine 2>/dev/null || true)
    grep -q 'Candidate: [0-9]' <<<"$policy" || profile=(-Ppkg.zorvik.nowine)
    # Every time in the package is the changelog's, as where the .dsc is
    # built anew.
    (cd "$out/zorvik-$upstream" && env -u SOURCE_DATE_EPOCH dpkg-buildpackage -us -uc -sa --build=full "${profile[@]}" "$@")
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
        -c "SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-} ZORVIK_SNAPSHOT=$ZORVIK_SNAPSHOT DEB_BUILD_OPTIONS=nocheck bash scripts/debian-package.sh --here build-packages -Jauto >build-packages.log 2>&1 || { tail -40 build-packages.log; exit 1; }" \
        "$copy" \
        'build-packages/*.deb build-packages/*.dsc build-packages/*.tar.xz' \
        -- null
}

sbuild_cache=${ZORVIK_SBUILD_CACHE:-/var/cache/zorvik-sbuild}
stale=() stale_mark=
case ${ZORVIK_STALE_MIRROR:-no} in
    yes) stale=(--aptopt='Acquire::Check-Valid-Until "false"') stale_mark=-stale ;;
    no) ;;
    *) die "ZORVIK_STALE_MIRROR is yes or no" ;;
esac

# The clean root of a release (by its codename), as sbuild and autopkgtest
# unpack it for each build: made by mmdebstrap with what every Debian build
# has (the buildd variant), and made anew once a week so that it stays near
# its release. A root for a stale mirror keeps its apt option, and its own
# name.
clean_root() {
    local release=$1 tarball=$sbuild_cache/$1-$arch$stale_mark.tar.zst
    if [ -z "$(find "$tarball" -mtime -7 2>/dev/null)" ]; then
        echo "== making the clean $release root in $tarball" >&2
        mmdebstrap --quiet --variant=buildd --mode=unshare "${stale[@]}" "$release" "$tarball.new.tar.zst" >&2
        mv "$tarball.new.tar.zst" "$tarball"
    fi
    echo "$tarball"
}

# sbuild, autopkgtest and piuparts (in unshare mode) map the root's users
# onto ids of the caller's own range, which a new user gets from adduser;
# root has none until given one. One run at a time uses the roots.
take_roots() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || die "$tool is missing (scripts/setup.sh installs it)"
    done
    if ! grep -qs '^root:' /etc/subuid || ! grep -qs '^root:' /etc/subgid; then
        usermod --add-subuids 2000000000-2000065535 --add-subgids 2000000000-2000065535 root
    fi
    mkdir -p "$sbuild_cache"
    exec 9>"$sbuild_cache/lock"
    flock 9
}

in_clean_roots() {
    [ $# -gt 0 ] || set -- bookworm trixie
    local name
    for name in "$@"; do release_of "$name" >/dev/null || die "no such release: $name"; done
    take_roots sbuild mmdebstrap autopkgtest lintian
    local out=$project/build-debian source=$project/build-debian/source
    rm -rf "$source"
    mkdir -p "$source"
    local status=0 codename number tarball result
    for name in "$@"; do
        read -r codename number <<<"$(release_of "$name")"
        make_source "$source" "$name"
        rm -rf "$source/zorvik-$upstream"
        tarball=$(clean_root "$codename")
        result=$out/$name
        rm -rf "$result"
        mkdir -p "$result"
        echo "== $name: zorvik $version, sbuild, lintian --pedantic -I"
        # sbuild unpacks the source package and builds it again in the
        # root, source and binaries, and runs that release's lintian on
        # both; a warning fails like an error. A release without Wine's
        # fonts is told so by the build profile debian/control names.
        local profiles= built=no
        while :; do
            if sbuild --chroot-mode=unshare --chroot="$tarball" --dist="$codename" \
                    --source --arch-any --no-arch-all --nolog --build-dir="$result" --jobs="$(nproc)" \
                    --run-lintian --lintian-opts="--pedantic -I --fail-on=error,warning" --force-orig-source \
                    ${profiles:+--profiles="$profiles"} \
                    --no-run-autopkgtest --no-run-piuparts "$source/zorvik_$version.dsc" \
                    >"$result/sbuild.log" 2>&1; then
                built=yes
            elif [ -z "$profiles" ] && grep -q '^ *unsat-dependency: fonts-wine:' "$result/sbuild.log"; then
                echo "== $name has no fonts-wine: building with the pkg.zorvik.nowine profile"
                profiles=pkg.zorvik.nowine
                continue
            fi
            break
        done
        if [ $built = no ]; then
            tail -40 "$result/sbuild.log"
            echo "== $name: sbuild FAILED (log: $result/sbuild.log)"
            status=1
            continue
        fi
        sed -n '/^Running lintian/,/^+---/p' "$result/sbuild.log" | grep -E '^[EWIPXO]: ' || true
        grep -E '^Lintian: ' "$result/sbuild.log" | tail -1
        grep -qE '^Lintian: (pass|info)' "$result/sbuild.log" || status=1
        echo "== $name: autopkgtest"
        # The root has no package lists: --apt-upgrade fetches them first.
        autopkgtest --apt-upgrade --output-dir="$result/autopkgtest" \
            "$result/zorvik_${version}_$arch.deb" \
            "$result/zorvik_$version.dsc" \
            -- unshare --release "$codename" --arch "$arch" --tarball "$tarball" \
            >"$result/autopkgtest.log" 2>&1 \
            || { tail -40 "$result/autopkgtest.log"; status=1; continue; }
        tail -3 "$result/autopkgtest.log"
        # What a release ships, with its SHA256, for a download to be checked
        # (sha256sum -c --ignore-missing SHA256SUMS): the package and the
        # source package it was built from. The names differ from release to
        # release, so the lists can stand in one folder too.
        (cd "$result" && sha256sum "zorvik_${version}_$arch.deb" "zorvik_$version.dsc" \
            "zorvik_$version.debian.tar.xz" "zorvik_$upstream.orig.tar.xz" > SHA256SUMS)
    done
    return $status
}

# The first choice of each test dependency and the test's command, as
# debian/tests/control has them.
test_depends() {
    sed -n '/^Depends:/,/^[A-Z]/{/^Depends:/s/^Depends://; /^[A-Z]/d; p}' debian/tests/control \
        | tr ',' '\n' | sed 's/|.*//; s/[[:space:]]//g' | grep -v -x -e zorvik -e ''
}
test_command() {
    sed -n '/^Test-Command:/,/^[A-Z]/{/^Test-Command:/s/^Test-Command://; /^[A-Z]/d; p}' debian/tests/control \
        | tr '\n' ' '
}

# A user's upgrade of the packages that a build of bookworm and trixie left
# in build-debian/, in a root that mmdebstrap makes and throws away; then
# piuparts' own test of each.
upgrade() {
    take_roots mmdebstrap piuparts dpkg-scanpackages
    local out=$project/build-debian work=$project/build-debian/upgrade old new
    old=$(echo "$out"/bookworm/zorvik_*_"$arch".deb) new=$(echo "$out"/trixie/zorvik_*_"$arch".deb)
    [ -f "$old" ] && [ -f "$new" ] || die "--upgrade needs the packages of: $0 bookworm trixie"
    local old_version new_version rebuilt_version
    old_version=$(dpkg-deb --field "$old" Version)
    new_version=$(dpkg-deb --field "$new" Version)
    rm -rf "$work"
    mkdir -p "$work/trixie" "$work/rebuilt" "$work/tests"
    # The rebuild: the same package with the next revision (the number
    # after the last "-"), made by repacking the 13 one.
    local revision=${new_version##*-}
    rebuilt_version=${new_version%-*}-$((${revision%%[!0-9]*} + 1))${revision#"${revision%%[!0-9]*}"}
    dpkg-deb -R "$new" "$work/unpacked"
    sed -i "s/^Version: .*/Version: $rebuilt_version/" "$work/unpacked/DEBIAN/control"
    dpkg-deb --root-owner-group -b "$work/unpacked" "$work/rebuilt/" >/dev/null
    rm -rf "$work/unpacked"
    cp "$new" "$work/trixie/"
    cp "$old" "$work/"
    local repo
    for repo in trixie rebuilt; do
        (cd "$work/$repo" && dpkg-scanpackages . > Packages 2>/dev/null)
    done
    # What a purge must take away: every file and folder of its own.
    dpkg-deb -c "$old" | awk '{print substr($6, 2)}' > "$work/files"
    dpkg-deb -c "$new" | awk '{print substr($6, 2)}' >> "$work/files"
    mkdir -p "$work/tests/debian"
    cp -r debian/tests "$work/tests/debian/"
    test_depends > "$work/test-depends"
    test_command > "$work/test-command"
    cat > "$work/steps.sh" <<STEPS
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
cd /root/zorvik
runs_its_test() {
    (cd tests && bash -c "\$(cat ../test-command)") > test.log 2>&1 || { cat test.log; exit 1; }
    grep -x PASS test.log >/dev/null || { cat test.log; exit 1; }
    echo "upgrade: \$1: the test command passes"
}
installed() { dpkg-query -W -f '\${Version}' zorvik; }
# What the window needs comes with the package's Depends: the test's own
# needs first, then the package as a user installs it.
apt-get install -y -qq --no-install-recommends \$(cat test-depends) >/dev/null
apt-get install -y -qq ./$(basename "$old") >/dev/null
[ "\$(installed)" = "$old_version" ]
if dpkg-query -W -f '\${Status}' qt6-qpa-plugins 2>/dev/null | grep -q 'ok installed'; then
    echo "upgrade: qt6-qpa-plugins is installed, the test proves nothing of Depends"; exit 1
fi
runs_its_test "Debian 12, $old_version"
# To Debian 13, with the 13 package in a local repository.
sed -i 's/\bbookworm\b/trixie/g' /etc/apt/sources.list \$(ls /etc/apt/sources.list.d/*.list 2>/dev/null)
echo 'deb [trusted=yes] file:/root/zorvik/trixie ./' > /etc/apt/sources.list.d/local.list
apt-get update -qq
apt-get full-upgrade -y -o Dpkg::Options::=--force-confnew > full-upgrade.log 2>&1 || { tail -30 full-upgrade.log; exit 1; }
grep -F "Unpacking zorvik ($new_version) over ($old_version)" full-upgrade.log
[ "\$(installed)" = "$new_version" ] || { echo "upgrade: zorvik is \$(installed)"; exit 1; }
dpkg --compare-versions "$new_version" gt "$old_version"
runs_its_test "Debian 13, $new_version"
# A rebuild with a higher revision, on the same release.
echo 'deb [trusted=yes] file:/root/zorvik/rebuilt ./' >> /etc/apt/sources.list.d/local.list
apt-get update -qq
apt-get upgrade -y > rebuilt.log 2>&1 || { tail -30 rebuilt.log; exit 1; }
grep -F "Unpacking zorvik ($rebuilt_version) over ($new_version)" rebuilt.log
runs_its_test "Debian 13, $rebuilt_version"
apt-get purge -y -qq zorvik >/dev/null
left=\$(while read -r f; do [ ! -e "\$f" ] || case \$f in *zorvik*) echo "\$f" ;; esac; done < files
        find / -xdev \( -path /root/zorvik -o -path /var/lib/apt/lists -o -path /var/cache/apt -o -path /proc -o -path /sys \) -prune \
            -o -iname '*zorvik*' -print)
[ -z "\$left" ] || { echo "upgrade: the purge left: \$left"; exit 1; }
echo "upgrade: the purge leaves no file of the package's"
STEPS
    echo "== upgrade: Debian 12 with $old_version, to Debian 13 with $new_version, then $rebuilt_version"
    local started=$SECONDS
    mmdebstrap --quiet --mode=unshare --variant=apt "${stale[@]}" \
        --customize-hook='mkdir -p "$1/root/zorvik"' \
        --customize-hook="sync-in $work /root/zorvik" \
        --customize-hook='chroot "$1" bash /root/zorvik/steps.sh' \
        bookworm /dev/null
    echo "== upgrade: passed in $((SECONDS - started)) s"
    local name deb
    for name in bookworm trixie; do
        deb=$(echo "$out/$name"/zorvik_*_"$arch".deb)
        echo "== piuparts: $name, $(basename "$deb")"
        started=$SECONDS
        # Debian 13's debconf leaves its own folder for temporary files,
        # /var/cache/debconf/tmp.ci/ (no package owns it, and the package
        # asks debconf nothing), behind; Debian 12's piuparts does not know
        # it yet.
        piuparts --distribution="$name" --arch="$arch" --no-upgrade-test \
            --ignore=/var/cache/debconf/tmp.ci/ "$deb" \
            > "$work/piuparts-$name.log" 2>&1 || { tail -30 "$work/piuparts-$name.log"; return 1; }
        tail -1 "$work/piuparts-$name.log"
        echo "== piuparts: $name passed in $((SECONDS - started)) s"
    done
}

case ${1:-} in
    --here) [ $# -ge 2 ] || die "--here needs a folder"; shift; here "$@" ;;
    --reproducible) [ $# -eq 2 ] || die "--reproducible needs a folder"; reproducible "$2" ;;
    --upgrade) [ $# -eq 1 ] || usage; upgrade ;;
    -*) usage ;;
    *) in_clean_roots "$@" ;;
esac
