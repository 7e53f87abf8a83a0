#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

# Every file of the source says its copyright and licence, as the REUSE
# specification asks. reuse reads .gitignore only inside a Git checkout, and
# the Debian roots and source packages see a plain copy: lint a copy of the
# tree without its build trees, so the answer is the same everywhere.
#   reuse_lint.sh SOURCE_DIR WORK_DIR
set -eu
source=$1 work=$2
command -v reuse >/dev/null || { echo "SKIPPED: reuse is not installed"; exit 0; }
rm -rf "$work"
mkdir -p "$work"
tar -C "$source" --exclude='./build*' --exclude='./.git' --exclude='__pycache__' \
    --exclude='./obj-*' --exclude='./debian/.debhelper' -cf - . | tar -C "$work" -xf -
cd "$work"
# reuse 5 still reads .reuse/dep5, and says it would rather have REUSE.toml;
# reuse 1.1 (Debian 12) reads nothing else.
reuse lint 2>&1 | grep -v "PendingDeprecationWarning: '.reuse/dep5'\|^  warnings.warn(" || true
reuse lint >/dev/null 2>&1
