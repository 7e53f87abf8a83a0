#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

# Every file of the source says its copyright and licence in the REUSE way.
# reuse reads .gitignore only inside a Git checkout, and the Debian roots and
# source packages see a plain copy: lint a copy of the project's own files,
# taken as every script takes them, so the answer is the same everywhere.
#   reuse_lint.sh SOURCE_DIR WORK_DIR
set -eu
source=$1 work=$2
command -v reuse >/dev/null || { echo "SKIPPED: reuse is not installed"; exit 0; }
rm -rf "$work"
mkdir -p "$work"
(cd "$source" && . scripts/project.sh && project_files) | tar -C "$work" -xf -
cd "$work"
# reuse 5 still reads .reuse/dep5, and says it would rather have REUSE.toml;
# reuse 1.1 (Debian 12) reads nothing else.
reuse lint 2>&1 | grep -v "PendingDeprecationWarning: '.reuse/dep5'\|^  warnings.warn(" || true
reuse lint >/dev/null 2>&1
