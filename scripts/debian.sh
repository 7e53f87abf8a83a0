#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on another Debian release from any Debian machine (as root),
# in a root of that release made with mmdebstrap from its default mirrors and
# kept outside the tree: Debian 13 in /var/cache/zorvik-debian13/, Debian
# testing in /var/cache/zorvik-debian-testing/ (ZORVIK_DEBIAN_CACHE moves
# it). The root is made once and brought up to date on every later run. The
# project's files (tracked and untracked, not the ignored build trees) are
# copied into the cache and seen in the root at the path they have here, and
# the command runs there, as root, with /proc, /sys, /dev, /dev/pts and
# /dev/shm mounted and a /tmp of its own. It runs in a mount and a process
# namespace of its own: the mounts and every process it leaves behind end
# with it.
#
#   bash scripts/debian.sh 13 bash scripts/test.sh
#   bash scripts/debian.sh testing bash scripts/test.sh
#
# ZORVIK_DEBIAN_BIND names host folders (separated by spaces) that the
# command also sees, at the same path (for caches). CI, SOURCE_DATE_EPOCH and
# ZORVIK_SNAPSHOT pass through when set.
#
# ZORVIK_STALE_MIRROR=yes is for a mirror that serves an expired Release file
# (a mirror that has stopped following the archive): apt in the root then
# takes it without checking its date. Off by default, and forgotten again on
# the next run without it: apt should refuse a Release file that is out of
# date.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/project.sh
usage() { echo "usage: $0 13|testing COMMAND [ARGUMENT...]" >&2; exit 2; }
[ $# -gt 1 ] || usage

release=$1; shift
case $release in
    13) suite=trixie cache=/var/cache/zorvik-debian13 ;;
    testing) suite=testing cache=/var/cache/zorvik-debian-testing ;;
    *) usage ;;
esac
cache=${ZORVIK_DEBIAN_CACHE:-$cache}
root=$cache/root
# apt reads the stale-mirror option from this file of the root only when
# APT_CONFIG names it, as it does for this run's commands alone.
stale=() stale_conf=/etc/apt/zorvik-stale-mirror.conf
case ${ZORVIK_STALE_MIRROR:-no} in
    yes) stale=(--aptopt='Acquire::Check-Valid-Until "false"') ;;
    no) ;;
    *) echo "ZORVIK_STALE_MIRROR is yes or no" >&2; exit 2 ;;
esac

for tool in mmdebstrap unshare; do
    command -v "$tool" >/dev/null || {
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends mmdebstrap util-linux
        break
    }
done

# Runs its arguments inside the root, on a clean environment, with the copy
# of the project in $tree (where set) at this checkout's path and the folders
# of $bind mounted too.
tree= bind=
in_root() {
    cp -L /etc/resolv.conf "$root/etc/resolv.conf"
    unshare --mount --pid --fork --propagation private -- \
        env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
        ${CI:+CI="$CI"} ${SOURCE_DATE_EPOCH:+SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH"} \
        ${ZORVIK_SNAPSHOT+ZORVIK_SNAPSHOT="$ZORVIK_SNAPSHOT"} \
        ${stale[0]:+APT_CONFIG="$stale_conf"} \
        DEBIAN_FRONTEND=noninteractive \
        ZORVIK_TREE="$tree" ZORVIK_TREE_AT="$PWD" ZORVIK_BIND="$bind" \
        bash -c '
            set -e
            root=$1; shift
            mount -t proc proc "$root/proc"
            mount --rbind /sys "$root/sys"
            mount --bind /dev "$root/dev"
            mount --bind /dev/pts "$root/dev/pts"
            mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
            # A fresh /tmp each run: no X server lock or socket left over.
            mount -t tmpfs -o mode=1777 tmp "$root/tmp"
            # Mounted after /tmp, so that a checkout in /tmp is seen too.
            if [ -n "$ZORVIK_TREE" ]; then
                mkdir -p "$root$ZORVIK_TREE_AT"
                mount --bind "$ZORVIK_TREE" "$root$ZORVIK_TREE_AT"
            fi
            for folder in ${ZORVIK_BIND:-}; do
                mkdir -p "$folder" "$root$folder"
                mount --bind "$folder" "$root$folder"
            done
            unset ZORVIK_TREE ZORVIK_TREE_AT ZORVIK_BIND
            exec chroot "$root" "$@"' \
        bash "$root" "$@"
}

# One run at a time makes or updates the root; commands may then share it.
mkdir -p "$cache"
exec 9>"$cache/lock"
flock 9
made=no
if [ ! -f "$root/etc/debian_version" ]; then
    echo "== debian $release: making the root in $root"
    rm -rf "$root.new"
    # The apt variant: apt and what it needs, nothing else; the project's
    # set-up installs the rest as on a fresh machine.
    mmdebstrap --quiet --variant=apt --mode=root "${stale[@]}" "$suite" "$root.new"
    mv "$root.new" "$root"
    made=yes
fi
# mmdebstrap leaves its --aptopt in the root for every later apt: not so.
rm -f "$root/etc/apt/apt.conf.d/99mmdebstrap"
echo 'Acquire::Check-Valid-Until "false";' > "$root$stale_conf"
if [ $made = no ]; then
    echo "== debian $release: bringing the root in $root up to date"
    in_root sh -c 'apt-get update -qq && apt-get dist-upgrade -y -qq >/dev/null'
fi
flock -u 9
exec 9>&-
cat "$root/etc/debian_version"

# The project as it stands here, one copy for each checkout's path, its build
# trees kept, so that a second run builds only what changed.
tree=$cache/trees/$(printf '%s' "$PWD" | sha256sum | cut -c1-12)
mkdir -p "$tree"
find "$tree" -mindepth 1 -maxdepth 1 ! -name 'build*' -exec rm -rf {} +
project_files | tar -C "$tree" -xf -

# The copy has no Git: the builds there take their time from the commit's,
# and the Debian package its version's snapshot part (scripts/project.sh).
take_commit_time || true
take_snapshot || true
bind=${ZORVIK_DEBIAN_BIND:-}
in_root bash -c 'cd "$0" && exec "$@"' "$PWD" "$@"
