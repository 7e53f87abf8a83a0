# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the installer from a staged folder: the build for its own version,
# and the Windows checks once more for an older version of their own, with
# another stage, to install the build's installer over it.
#   cmake -DSTAGE=dir -DVERSION_FILE=version.nsh -DOUT_FILE=setup.exe -DWORK=dir
#         -P BUILD/dist/windows/make-installer.cmake
# The build writes make-installer.cmake, which names makensis, zorvik.nsi
# and the icon, then includes this file. Into WORK go size.nsh, the stage's
# size in KiB for Programs and Features, and files.nsh, the macros that
# install the stage's files and remove exactly those again: the uninstaller
# takes away what its own installer put there and nothing the user added,
# and an installer removes an older version with that version's uninstaller,
# files the new one no longer ships among them.
foreach(name IN ITEMS MAKENSIS NSI ICON STAGE VERSION_FILE OUT_FILE WORK)
    if(NOT DEFINED ${name})
        message(FATAL_ERROR "installer.cmake: -D${name}=... is missing")
    endif()
endforeach()

# Sorted, so that the installer holds its files in the same order on any
# file system.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${STAGE}" "${STAGE}/*")
list(SORT files)
set(bytes 0)
set(install "")
set(remove "")
set(folders "")
set(out_path "-")
foreach(file IN LISTS files)
    # Each name goes into a quoted NSIS string, where $ starts a variable.
    if("${STAGE}/${file}" MATCHES "[$\"]")
        message(FATAL_ERROR "installer.cmake: no $ or \" in a staged file's path: ${STAGE}/${file}")
    endif()
    file(SIZE "${STAGE}/${file}" size)
    math(EXPR bytes "${bytes} + ${size}")
    get_filename_component(folder "${file}" DIRECTORY)
    if(NOT folder STREQUAL out_path)
        set(out_path "${folder}")
        string(REPLACE "/" "\\" target "/${folder}")
        string(REGEX REPLACE "\\\\$" "" target "${target}")
        string(APPEND install "    SetOutPath \"$INSTDIR${target}\"\n")
    endif()
    string(APPEND install "    File \"${STAGE}/${file}\"\n")
    string(REPLACE "/" "\\" target "${file}")
    string(APPEND remove "    Delete \"$INSTDIR\\${target}\"\n")
    # Every folder above the file, for RMDir once the files are gone.
    while(NOT folder STREQUAL "")
        list(APPEND folders "${folder}")
        get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
endforeach()
# Deepest first; RMDir without /r leaves a folder that still holds a file.
list(REMOVE_DUPLICATES folders)
list(SORT folders)
list(REVERSE folders)
foreach(folder IN LISTS folders)
    string(REPLACE "/" "\\" target "${folder}")
    string(APPEND remove "    RMDir \"$INSTDIR\\${target}\"\n")
endforeach()

math(EXPR kib "(${bytes} + 1023) / 1024")
file(WRITE "${WORK}/size.nsh" "!define ZORVIK_SIZE_KB ${kib}\n")
file(WRITE "${WORK}/files.nsh"
     "!macro ZORVIK_INSTALL_FILES\n${install}!macroend\n"
     "!macro ZORVIK_REMOVE_FILES\n${remove}!macroend\n")

# makensis matches its keywords without case by the locale's rules: in a
# Turkish one "/IfNDef" is no "/ifndef" (I lowers to dotless ı) and MUI2
# stops.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8
            ${MAKENSIS} -V2 -WX -INPUTCHARSET UTF8
            "-DVERSION_FILE=${VERSION_FILE}"
            "-DSIZE_FILE=${WORK}/size.nsh"
            "-DFILES_FILE=${WORK}/files.nsh"
            "-DSTAGE=${STAGE}"
            "-DICON=${ICON}"
            "-DOUT_FILE=${OUT_FILE}"
            "${NSI}"
    COMMAND_ERROR_IS_FATAL ANY)
