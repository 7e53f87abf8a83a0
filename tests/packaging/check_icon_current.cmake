# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the icon writer on the current icon.png and compares its output with
# the committed .ico, byte for byte (the writer is deterministic).
#
# cmake -DMAKEICO=... -DPNG=... -DICO=... -DWORK_DIR=... -P check_icon_current.cmake

cmake_minimum_required(VERSION 3.21)

file(MAKE_DIRECTORY "${WORK_DIR}")
set(fresh "${WORK_DIR}/zorvik.ico")
file(REMOVE "${fresh}")
execute_process(COMMAND "${MAKEICO}" "${PNG}" "${fresh}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the icon writer failed (${rc}):\n${output}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${fresh}" "${ICO}"
    RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "${ICO} is not the current rendering of ${PNG}; regenerate it:\n"
        "  cmake --build <build> --target zorvik_makeico\n"
        "  <build>/tests/packaging/zorvik_makeico assets/icon.png assets/zorvik.ico")
endif()
