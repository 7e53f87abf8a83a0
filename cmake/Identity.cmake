# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

# How the program presents itself to the operating system: the Windows
# resources built into zorvik.exe, the Linux desktop integration files and
# the install layout, which the Debian package (debian/) installs as it is.
#
# Included from the top-level CMakeLists.txt after the zorvik target exists.

include(GNUInstallDirs)

get_filename_component(ZORVIK_SOURCE_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

# The reverse-DNS name of the program in AppStream catalogues.
set(ZORVIK_APPSTREAM_ID "io.github.zorvik.Zorvik")

# ---------------------------------------------------------------- Windows --

# Directories the resource compiler searches for the icon and the manifest
# that app/zorvik.rc names. The packaging test compiles the script with the
# same list, so what it checks is what a Windows build embeds.
set(ZORVIK_RC_INCLUDE_DIRS "${ZORVIK_SOURCE_ROOT}/app" "${ZORVIK_SOURCE_ROOT}/assets")

if(WIN32)
    set(zorvik_rc "${ZORVIK_SOURCE_ROOT}/app/zorvik.rc")
    target_sources(zorvik PRIVATE "${zorvik_rc}")
    set_source_files_properties("${zorvik_rc}" TARGET_DIRECTORY zorvik PROPERTIES
        INCLUDE_DIRECTORIES "${ZORVIK_RC_INCLUDE_DIRS}"
        # The resource compiler reports no dependencies of its own; without
        # these a new icon or manifest would not rebuild the executable.
        OBJECT_DEPENDS "${ZORVIK_SOURCE_ROOT}/assets/zorvik.ico;${ZORVIK_SOURCE_ROOT}/app/zorvik.manifest")
    if(MSVC)
        # The MSVC linker would add a manifest of its own, and two manifests
        # with id 1 do not link. Ours, from the resource script, must win.
        target_link_options(zorvik PRIVATE /MANIFEST:NO)
    endif()
endif()

# ---------------------------------------------------------------- install --

install(TARGETS zorvik RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

if(UNIX AND NOT APPLE)
    # Qt's project set-up gives installed programs a search path relative to
    # themselves ($ORIGIN/../lib) for bundled Qt libraries. The installed
    # program uses the system's Qt, so it must not look anywhere else first.
    set_target_properties(zorvik PROPERTIES INSTALL_RPATH "")

    install(FILES "${ZORVIK_SOURCE_ROOT}/dist/linux/zorvik.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
    install(FILES "${ZORVIK_SOURCE_ROOT}/dist/linux/${ZORVIK_APPSTREAM_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
    # The desktop entry names its icon "zorvik"; the theme looks it up by
    # file name in each size folder.
    foreach(zorvik_icon IN ITEMS "64x64;icon.png" "256x256;icon-256.png")
        list(GET zorvik_icon 0 zorvik_icon_size)
        list(GET zorvik_icon 1 zorvik_icon_file)
        install(FILES "${ZORVIK_SOURCE_ROOT}/assets/${zorvik_icon_file}"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${zorvik_icon_size}/apps"
            RENAME zorvik.png)
    endforeach()

    # What Debian asks of every package besides the program: the copyright
    # file, the changelog and a manual page. The last two go compressed;
    # gzip -n leaves out the file's name and time, so that the same sources
    # give the same bytes in every build. The copyright file and the
    # changelog are the Debian package's own.
    find_program(ZORVIK_GZIP gzip REQUIRED)
    set(zorvik_gz_dir "${PROJECT_BINARY_DIR}/dist/linux")
    set(zorvik_gz_files)
    foreach(zorvik_doc IN ITEMS debian/changelog dist/linux/zorvik.1 dist/linux/zorvik.tr.1)
        get_filename_component(zorvik_doc_name "${zorvik_doc}" NAME)
        set(zorvik_gz "${zorvik_gz_dir}/${zorvik_doc_name}.gz")
        add_custom_command(OUTPUT "${zorvik_gz}"
            COMMAND "${CMAKE_COMMAND}" -E copy
                "${ZORVIK_SOURCE_ROOT}/${zorvik_doc}" "${zorvik_gz_dir}/${zorvik_doc_name}"
            COMMAND "${ZORVIK_GZIP}" -n -9 -f "${zorvik_gz_dir}/${zorvik_doc_name}"
            DEPENDS "${ZORVIK_SOURCE_ROOT}/${zorvik_doc}"
            COMMENT "Compressing ${zorvik_doc}"
            VERBATIM)
        list(APPEND zorvik_gz_files "${zorvik_gz}")
    endforeach()
    add_custom_target(zorvik_linux_docs ALL DEPENDS ${zorvik_gz_files})

    install(FILES "${ZORVIK_SOURCE_ROOT}/debian/copyright" "${zorvik_gz_dir}/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}")
    install(FILES "${zorvik_gz_dir}/zorvik.1.gz"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

    # The user's guide, in Turkish, and the manual page man shows in a
    # Turkish locale; both manual pages name the guide.
    # The guide shows the window as screenshot.png, beside it.
    install(FILES "${ZORVIK_SOURCE_ROOT}/docs/kullanim.md" "${ZORVIK_SOURCE_ROOT}/docs/screenshot.png"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}")
    install(FILES "${zorvik_gz_dir}/zorvik.tr.1.gz"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/tr/man1" RENAME zorvik.1.gz)
endif()
