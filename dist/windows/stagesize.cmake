# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the staged program's size in KiB as an NSIS define.
# cmake -DSTAGE=dir -DOUT=file.nsh -P stagesize.cmake
file(GLOB_RECURSE files "${STAGE}/*")
set(bytes 0)
foreach(file IN LISTS files)
    file(SIZE "${file}" size)
    math(EXPR bytes "${bytes} + ${size}")
endforeach()
math(EXPR kib "(${bytes} + 1023) / 1024")
file(WRITE "${OUT}" "!define ZORVIK_SIZE_KB ${kib}\n")
