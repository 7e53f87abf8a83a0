# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts beside it, from the project's root: what they all
# must take the same way.

# True in the top folder of a git checkout (also one reached through a
# symbolic link); false in a copy without git, such as an unpacked source
# archive, even where that copy lies inside another checkout.
is_checkout() {
    [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]
}

# The project's files as a tar stream: in a checkout the tracked ones and the
# untracked ones git does not ignore (less those deleted and not committed);
# elsewhere every file but what .gitignore names, read here the way git reads
# it (that file says which patterns it may hold) and Git's own folder.
project_files() {
    if is_checkout; then
        git ls-files -z --cached --others --exclude-standard \
            | xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh \
            | tar --null -T - -cf -
    else
        if grep -v '^#' .gitignore | grep -q -e '^!' -e '[*][*]'; then
            echo "project.sh: .gitignore holds a pattern not read here" >&2
            return 1
        fi
        # (POSIX sh: the licence check sources this file with sh.)
        { echo ./.git; sed -e '/^#/d; /^$/d; s,/$,,; s,^/,./,; t' -e '/\//s,^,./,' .gitignore; } \
            | tar --exclude-from=- -cf - .
    fi
}

# Every time a build writes is the source's, so that two checkouts of one
# commit build the same bytes: SOURCE_DATE_EPOCH is the caller's, else the
# last commit's. Fails, setting nothing, in a tree without history, where
# the caller picks its own.
take_commit_time() {
    if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
        is_checkout || return 1
        SOURCE_DATE_EPOCH=$(git log -1 --format=%ct) && [ -n "$SOURCE_DATE_EPOCH" ] || return 1
    fi
    export SOURCE_DATE_EPOCH
}

# A build of any commit but its release's says so in its version, so that two
# different packages never share one: ZORVIK_SNAPSHOT is "+git<date>.<commit>"
# (the commit's date, in UTC) for a commit after the release the Debian
# changelog names (its tag v<version> is an ancestor), "~git<date>.<commit>"
# for one before it, which sorts below the release, and empty for the commit
# the tag names. The caller's is kept. Fails, setting nothing, in a tree
# without history.
take_snapshot() {
    if [ -z "${ZORVIK_SNAPSHOT+set}" ]; then
        is_checkout || return 1
        local version tag mark='~'
        version=$(dpkg-parsechangelog -S Version)
        tag=v${version%-*}
        if [ "$(git rev-parse -q --verify "refs/tags/$tag^{commit}")" = "$(git rev-parse HEAD)" ]; then
            ZORVIK_SNAPSHOT=
        else
            git merge-base --is-ancestor "$tag" HEAD 2>/dev/null && mark=+
            ZORVIK_SNAPSHOT=$mark$(TZ=UTC0 git log -1 --date=format-local:%Y%m%d --format=git%cd).$(git rev-parse --short=7 HEAD)
        fi
    fi
    export ZORVIK_SNAPSHOT
}
