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
# elsewhere every file but the build trees and what builds and runs leave.
project_files() {
    if is_checkout; then
        git ls-files -z --cached --others --exclude-standard \
            | xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh \
            | tar --null -T - -cf -
    else
        tar --exclude='./build*' --exclude='./obj-*' --exclude='./.git' \
            --exclude='./debian/.debhelper' --exclude='__pycache__' -cf - .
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
