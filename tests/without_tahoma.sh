#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a suite as on a system without Wine's Tahoma (Debian testing, or where
# apt took Carlito for fonts-wine): Wine's font folder is covered by an empty
# tmpfs, in a mount namespace of the suite's own, so that nothing else on the
# machine loses it. Where it cannot be hidden (no right to unshare or mount)
# it skips, and with CI=true it fails: CI runs every check.
#
#   without_tahoma.sh SUITE [ARGUMENT...]
set -eu
fonts=/usr/share/wine/fonts

cannot() {
    if [ "${CI:-}" = true ]; then
        echo "FAIL: cannot run without Wine's Tahoma, and CI runs every check: $1"
        exit 1
    fi
    echo "SKIPPED: cannot run without Wine's Tahoma: $1"
    exit 0
}

if [ "${1:-}" != --hidden ]; then
    if [ -d "$fonts" ]; then
        # In a chroot (the Debian roots) / is no mount point and its
        # propagation cannot be changed; where no mount is shared (the
        # roots' own namespace is private), none can reach the system anyway.
        propagation=private
        if ! unshare --mount --propagation private true 2>/dev/null; then
            grep -q ' shared:' /proc/self/mountinfo \
                || propagation=unchanged
        fi
        unshare --mount --propagation $propagation true 2>/dev/null \
            || cannot "no right to make a mount namespace (unshare --mount)"
        exec unshare --mount --propagation $propagation -- sh "$0" --hidden "$@"
    fi
    # A system without the folder lacks Wine's Tahoma already.
    set -- --hidden "$@"
fi
shift

if [ -d "$fonts" ]; then
    mount -t tmpfs -o ro,size=4k zorvik-no-wine-fonts "$fonts" 2>/dev/null \
        || cannot "no right to mount a tmpfs over $fonts"
    [ -z "$(ls -A "$fonts")" ] || { echo "FAIL: $fonts still shows files"; exit 1; }
fi
# Qt finds faces through fontconfig, whose caches may remember what the
# folder held: the hidden faces must be gone from its answers too, and no
# other Tahoma may be installed.
command -v fc-list >/dev/null || { echo "FAIL: fc-list (fontconfig) is not installed"; exit 1; }
if fc-list : file | grep -q "^$fonts/"; then
    echo "FAIL: fontconfig still lists faces in $fonts"
    exit 1
fi
if [ -n "$(fc-list Tahoma family)" ]; then
    cannot "another Tahoma is installed: $(fc-list Tahoma file | tr '\n' ' ')"
fi
echo "== without Wine's Tahoma: fc-match Tahoma gives $(fc-match Tahoma)"
exec "$@"
