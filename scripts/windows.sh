#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the Windows program on Debian 13 (as root): a static Qt cross-built
# from Debian 13's own source with its MinGW-w64 (once; cached outside the
# tree), then zorvik.exe, its installer, a portable zip, the source beside
# them and SHA256SUMS in build-windows/ (docs/windows-distribution.md).
#
#   bash scripts/windows.sh             the shipped files, and nothing else
#   bash scripts/windows.sh --test      also the test programs, every Windows
#                                       suite under Wine, and a second build
#                                       from the source archive, which must
#                                       give the same bytes
#   bash scripts/windows.sh --verify DIR
#                                       rebuilds a folder of released files
#                                       from its own source archive and says
#                                       whether every file is the same
#                                       (docs/windows-reproducible.md)
#   bash scripts/windows.sh --qt        the static Qt only (for a ready-built
#                                       copy of the cache); prints its folder
#
# On another Debian release (12) it runs the same inside the Debian 13 root
# of scripts/debian.sh, with the Qt cache, this checkout's build-windows/
# (and DIR) bound in at their own paths: the outputs land here as on Debian
# 13. Each step lives in scripts/windows/, named for its job.
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")/.."
source scripts/project.sh
root=$PWD

usage() { echo "usage: $0 [--test | --verify DIR | --qt]" >&2; exit 2; }
mode=build verify_dir=
case ${1:-} in
    '') [ $# -eq 0 ] || usage ;;
    --test | --qt) [ $# -eq 1 ] || usage; mode=${1#--} ;;
    --verify)
        [ $# -eq 2 ] && (cd "$caller" && [ -d "$2" ]) || usage
        mode=verify verify_dir=$(cd "$caller" && cd "$2" && pwd -P) ;;
    *) usage ;;
esac
cache=${ZORVIK_WINDOWS_CACHE:-/var/cache/zorvik-windows}
case $cache in /*) ;; *) cache=$caller/$cache ;; esac
reuse=${ZORVIK_WINDOWS_VERIFY_CACHE:-}
case $reuse in '' | /*) ;; *) reuse=$caller/$reuse ;; esac

stage() { echo "== windows: $1 done after ${SECONDS}s"; }

source scripts/windows/source.sh
# The time is taken before the Debian 13 root, whose copy of the tree has no
# history.
[ $mode = verify ] || take_source_time

release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
if [ "$release" != trixie ]; then
    echo "== windows: this is Debian ${release:-?}; the work runs in the Debian 13 root"
    mkdir -p "$cache" build-windows
    args=("$@")
    [ $mode != verify ] || args=(--verify "$verify_dir")
    ZORVIK_DEBIAN_BIND="$cache $root/build-windows${verify_dir:+ $verify_dir}${reuse:+ $reuse}" \
        exec bash scripts/debian.sh 13 env ZORVIK_WINDOWS_CACHE="$cache" \
            ${SOURCE_DATE_EPOCH:+SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH"} \
            ${reuse:+ZORVIK_WINDOWS_VERIFY_CACHE="$reuse"} \
            bash scripts/windows.sh "${args[@]}"
fi

source scripts/windows/packages.sh
install_packages $mode
stage "packages"

if [ $mode = verify ]; then
    source scripts/windows/verify.sh
    verify_release "$verify_dir" "$reuse"
    exit
fi

source scripts/windows/qt.sh
make_qt
stage "static Qt in $qt_prefix"
if [ $mode = qt ]; then
    echo "$qt_dir"
    exit
fi

source scripts/windows/program.sh
build_program $mode
stage "zorvik.exe, installer and zip"

source scripts/windows/release.sh
write_release_files
stage "source beside the exe and SHA256SUMS"

if [ $mode = test ]; then
    source scripts/windows/verify.sh
    # The suites and the checks of the program and the installer, under Wine.
    (cd build-windows && ctest --output-on-failure) || failed=yes
    check_reproducible || failed=yes
    stage "the checks"
    [ -z "${failed:-}" ]
fi
