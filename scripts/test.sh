#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

# The whole test run (README.md, .ci/run): set-up and the plain build, then a
# second tree under AddressSanitizer and UndefinedBehaviorSanitizer and the
# libFuzzer targets, and one CTest run over all three trees. Exits non-zero on
# any failure; the last lines are CTest's summary of every test run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

stage() { echo "== $1 done after ${SECONDS}s"; }

bash scripts/setup.sh
stage "set-up and plain build"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
    -DZORVIK_SANITIZE=ON
cmake --build build-asan
stage "sanitizer build"

cmake -S tests/fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++
cmake --build build-fuzz
stage "fuzz build"

# One CTest run, so that its summary counts every test of every tree.
mkdir -p build-all
cat > build-all/CTestTestfile.cmake <<CTEST
subdirs("$root/build" "$root/build-asan" "$root/build-fuzz")
CTEST
cd build-all
QT_QPA_PLATFORM=offscreen ctest --output-on-failure
