# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from the source tree as Debian builds it
# (scripts/debian-package.sh --here: the source package, then
# dpkg-buildpackage with its own tests) and checks it as a user's system
# would receive it. One script, several steps, so the package is built
# once (the "build" step is a CTest fixture) and each behaviour is its own
# test:
#
#   build     the source and binary packages, then dpkg -x into a scratch root
#   files     the program, desktop entry, metainfo, icons, manual pages and
#             the user's guide are where the desktop and man look for them,
#             and agree with each other; the Turkish page breaks no word
#   control   the package's name, version (with its release), section and
#             dependencies, and the changelog's latest entry
#   guide     the commands of the guide and the README name the files the
#             build makes
#   validate  desktop-file-validate and appstreamcli accept what was installed
#   lintian   lintian finds no error and no warning in the source package
#             and the binary package
#   hardening hardening-check finds the program built with every protection
#
# cmake -DSTEP=... -DSOURCE_DIR=... -DWORK_DIR=... -DVERSION=...
#       -DAPPSTREAM_ID=... -DPROGRAM_NAME=... -P check_debian_package.cmake

cmake_minimum_required(VERSION 3.21)

set(root "${WORK_DIR}/root")
set(out "${WORK_DIR}/out")

function(fail text)
    message(SEND_ERROR "${text}")
endfunction()

function(require_tool var name package)
    find_program(${var} NAMES ${name} NO_CACHE)
    if(NOT ${var})
        message(FATAL_ERROR "${name} is needed (Debian package ${package})")
    endif()
    set(${var} "${${var}}" PARENT_SCOPE)
endfunction()

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc
        OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT rc EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command} failed (${rc}):\n${output}")
    endif()
    set(run_output "${output}" PARENT_SCOPE)
endfunction()

function(find_deb out_var)
    file(GLOB debs "${out}/zorvik_*.deb")
    list(LENGTH debs count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "expected one zorvik_*.deb in ${out}, found: ${debs}")
    endif()
    set(${out_var} "${debs}" PARENT_SCOPE)
endfunction()

# Width and height from a PNG's IHDR chunk.
function(png_size file out_var)
    file(READ "${file}" head LIMIT 24 HEX)
    if(NOT head MATCHES "^89504e470d0a1a0a........49484452")
        set(${out_var} "not a PNG" PARENT_SCOPE)
        return()
    endif()
    string(SUBSTRING "${head}" 32 8 w)
    string(SUBSTRING "${head}" 40 8 h)
    math(EXPR w "0x${w}")
    math(EXPR h "0x${h}")
    set(${out_var} "${w}x${h}" PARENT_SCOPE)
endfunction()

# The value of Key= in the [Desktop Entry] group (unlocalised).
function(desktop_value file key out_var)
    file(STRINGS "${file}" lines REGEX "^${key}=")
    list(GET lines 0 line)
    string(REGEX REPLACE "^${key}=" "" value "${line}")
    set(${out_var} "${value}" PARENT_SCOPE)
endfunction()

find_program(dpkg_deb NAMES dpkg-deb NO_CACHE)
if(NOT dpkg_deb)
    # Not a Debian system: there is no package to build or to check.
    message("SKIPPED: dpkg-deb not found; the Debian package is built on Debian only")
    return()
endif()

set(applications "${root}/usr/share/applications")
set(desktop_file "${applications}/zorvik.desktop")
set(metainfo_file "${root}/usr/share/metainfo/${APPSTREAM_ID}.metainfo.xml")

# ------------------------------------------------------------------ build --
if(STEP STREQUAL "build")
    require_tool(buildpackage dpkg-buildpackage dpkg-dev)
    require_tool(dh dh debhelper)
    require_tool(bash bash bash)
    file(REMOVE_RECURSE "${WORK_DIR}")
    file(MAKE_DIRECTORY "${root}")
    # dh_auto_install runs the install rules, so this also proves that
    # `cmake --install` lays the files out as packaged.
    run("${bash}" "${SOURCE_DIR}/scripts/debian-package.sh" --here "${out}" -Jauto)
    find_deb(deb)
    run("${dpkg_deb}" -x "${deb}" "${root}")
    message(STATUS "built and unpacked ${deb}")

# ------------------------------------------------------------------ files --
elseif(STEP STREQUAL "files")
    find_deb(deb)

    # Ownership and modes as dpkg will install them: root, program executable.
    run("${dpkg_deb}" --contents "${deb}")
    set(listing "${run_output}")
    foreach(entry IN ITEMS
            "-rwxr-xr-x root/root;./usr/bin/zorvik"
            "-rw-r--r-- root/root;./usr/share/applications/zorvik.desktop"
            "-rw-r--r-- root/root;./usr/share/metainfo/${APPSTREAM_ID}.metainfo.xml"
            "-rw-r--r-- root/root;./usr/share/icons/hicolor/64x64/apps/zorvik.png"
            "-rw-r--r-- root/root;./usr/share/icons/hicolor/256x256/apps/zorvik.png"
            "-rw-r--r-- root/root;./usr/share/doc/zorvik/copyright"
            "-rw-r--r-- root/root;./usr/share/doc/zorvik/changelog.Debian.gz"
            "-rw-r--r-- root/root;./usr/share/man/man1/zorvik.1.gz"
            "-rw-r--r-- root/root;./usr/share/man/tr/man1/zorvik.1.gz"
            "-rw-r--r-- root/root;./usr/share/doc/zorvik/kullanim.md"
            "-rw-r--r-- root/root;./usr/share/doc/zorvik/screenshot.png")
        list(GET entry 0 mode_owner)
        list(GET entry 1 path)
        # Only the dots in these paths mean something to a regular expression.
        string(REPLACE "." "\\." path_re "${path}")
        if(NOT listing MATCHES "(^|\n)${mode_owner} +[0-9]+ [0-9-]+ [0-9:]+ ${path_re}(\n|$)")
            fail("package lacks ${path} as ${mode_owner}; it holds:\n${listing}")
        endif()
    endforeach()

    set(program "${root}/usr/bin/zorvik")
    if(EXISTS "${program}")
        file(READ "${program}" magic LIMIT 4 HEX)
        if(NOT magic STREQUAL "7f454c46")
            fail("usr/bin/zorvik is not an ELF executable")
        endif()
    endif()

    # The installed desktop files are the ones in the source tree.
    foreach(pair IN ITEMS
            "dist/linux/zorvik.desktop;${desktop_file}"
            "dist/linux/${APPSTREAM_ID}.metainfo.xml;${metainfo_file}"
            "docs/kullanim.md;${root}/usr/share/doc/zorvik/kullanim.md")
        list(GET pair 0 source)
        list(GET pair 1 installed)
        execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
            "${SOURCE_DIR}/${source}" "${installed}" RESULT_VARIABLE differs)
        if(differs)
            fail("${installed} is not a copy of ${source}")
        endif()
    endforeach()

    # The version is the project's wherever the package states it: the
    # manual pages' headers and the metainfo's latest release.
    foreach(file_and_text IN ITEMS
            "usr/share/man/man1/zorvik.1.gz;\"Zorvik ${VERSION}\""
            "usr/share/man/tr/man1/zorvik.1.gz;\"Zorvik ${VERSION}\""
            "usr/share/metainfo/${APPSTREAM_ID}.metainfo.xml;<release version=\"${VERSION}\"")
        list(GET file_and_text 0 file)
        list(GET file_and_text 1 text)
        if(file MATCHES "\\.gz$")
            execute_process(COMMAND gzip -dc "${root}/${file}" OUTPUT_VARIABLE content)
        else()
            file(READ "${root}/${file}" content)
        endif()
        string(FIND "${content}" "${text}" at)
        if(at EQUAL -1)
            fail("${file} does not say ${text}")
        endif()
    endforeach()

    # The Turkish page breaks no word at a line's end: groff has hyphenation
    # patterns for English but none for Turkish. man reads a copy of it
    # outside a manual tree, where nothing of man's own settings keeps groff
    # from breaking words, in the Turkish locale (the set-up makes it).
    find_program(man NAMES man NO_CACHE)
    if(man)
        file(COPY_FILE "${root}/usr/share/man/tr/man1/zorvik.1.gz" "${WORK_DIR}/zorvik.tr.1.gz")
        execute_process(COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=50 LANG=tr_TR.UTF-8
                LC_ALL=tr_TR.UTF-8 "${man}" -l "${WORK_DIR}/zorvik.tr.1.gz"
            OUTPUT_VARIABLE page ERROR_VARIABLE remarks RESULT_VARIABLE rc)
        string(REGEX MATCHALL "[^\n]*([A-Za-z]|[^\t\n -~])(-|‐)\n" broken "${page}")
        if(NOT rc EQUAL 0 OR NOT page MATCHES "\nAÇIKLAMA\n")
            fail("man does not show the Turkish page (${rc}): ${remarks}${page}")
        elseif(broken)
            fail("the Turkish manual page breaks words: ${broken}")
        endif()
    elseif(DEFINED ENV{CI})
        fail("man is needed to read the Turkish manual page (Debian package man-db)")
    endif()

    # What the desktop entry names must exist: the command on the PATH the
    # package installs to, and its icon in both hicolor sizes.
    if(EXISTS "${desktop_file}")
        desktop_value("${desktop_file}" Exec exec)
        string(REGEX REPLACE " .*" "" command "${exec}")
        if(NOT EXISTS "${root}/usr/bin/${command}")
            fail("desktop entry runs '${command}', which the package does not install in usr/bin")
        endif()
        desktop_value("${desktop_file}" Icon icon)
        foreach(size IN ITEMS 64x64 256x256)
            set(png "${root}/usr/share/icons/hicolor/${size}/apps/${icon}.png")
            if(NOT EXISTS "${png}")
                fail("desktop entry icon '${icon}' has no ${size} file")
            else()
                png_size("${png}" actual)
                if(NOT actual STREQUAL size)
                    fail("${size} icon is ${actual}")
                endif()
            endif()
        endforeach()
    endif()

    # The metainfo launches the desktop entry the package installs.
    if(EXISTS "${metainfo_file}")
        file(READ "${metainfo_file}" metainfo)
        string(REGEX MATCH "<launchable type=\"desktop-id\">([^<]*)</launchable>" _ "${metainfo}")
        if(NOT EXISTS "${applications}/${CMAKE_MATCH_1}")
            fail("metainfo launches '${CMAKE_MATCH_1}', which is not installed")
        endif()
        if(NOT metainfo MATCHES "<id>${APPSTREAM_ID}</id>")
            fail("metainfo id is not ${APPSTREAM_ID}")
        endif()
    endif()

# ---------------------------------------------------------------- control --
elseif(STEP STREQUAL "control")
    find_deb(deb)
    run(dpkg --print-architecture)
    string(STRIP "${run_output}" arch)
    # The package's version is the program's (with the snapshot part of a
    # build between releases), the packaging's revision and the mark of the
    # release it was built for; the changelog's latest entry names that
    # release.
    run("${dpkg_deb}" --field "${deb}" Version)
    string(STRIP "${run_output}" version)
    if(NOT version MATCHES "^${VERSION}([~+]git[0-9]+\\.[0-9a-f]+)?-[0-9]+~deb([0-9]+)u[0-9]+$")
        fail("Version: got '${version}', expected the program's ${VERSION}, a revision and a release's mark")
    endif()
    set(mark "${CMAKE_MATCH_2}")
    file(STRINGS /etc/os-release os_release REGEX "^(VERSION_ID|VERSION_CODENAME)=")
    # testing has no number of its own yet: it is the one after the last stable.
    if(os_release MATCHES "VERSION_ID=\"([0-9]+)\"")
        if(NOT mark STREQUAL CMAKE_MATCH_1)
            fail("Version ${version} is marked for Debian ${mark}, built on Debian ${CMAKE_MATCH_1}")
        endif()
    endif()
    string(REGEX MATCH "VERSION_CODENAME=([a-z]+)" _ "${os_release}")
    set(codename "${CMAKE_MATCH_1}")
    get_filename_component(deb_name "${deb}" NAME)
    if(NOT deb_name STREQUAL "zorvik_${version}_${arch}.deb")
        fail("the package's file is ${deb_name}, its version ${version}")
    endif()
    foreach(field_value IN ITEMS
            "Package;zorvik" "Section;education"
            "Architecture;${arch}")
        list(GET field_value 0 field)
        list(GET field_value 1 want)
        run("${dpkg_deb}" --field "${deb}" ${field})
        string(STRIP "${run_output}" got)
        if(NOT got STREQUAL want)
            fail("${field}: got '${got}', expected '${want}'")
        endif()
    endforeach()
    run("${dpkg_deb}" --field "${deb}" Maintainer)
    if(NOT run_output MATCHES "^[^<\n]+ <[^>@ ]+@[^> ]+>")
        fail("Maintainer is not 'Name <address>': ${run_output}")
    endif()

    run("${dpkg_deb}" --field "${deb}" Depends)
    string(STRIP "${run_output}" depends)
    # Reduce "a (>= 1), b | c" to the package names a;b;c.
    string(REGEX REPLACE "\\([^)]*\\)" "" names "${depends}")
    string(REGEX REPLACE "[ \t\n]" "" names "${names}")
    string(REGEX REPLACE "[,|]" ";" names "${names}")
    # Libraries found by dpkg-shlibdeps, libxcb1 (loaded by name on X11),
    # then the font families named at run time. Debian 13 renamed the libraries whose interface may depend
    # on the size of time_t (on every architecture, for the move to 64-bit
    # time) by appending "t64": libqt6core6t64 is Debian 12's libqt6core6.
    foreach(required IN ITEMS
            libqt6widgets6 libqt6gui6 libqt6core6 libxcb1 libstdc++6 libc6
            fonts-wine fonts-crosextra-carlito fonts-dejavu-core)
        if(NOT required IN_LIST names AND NOT "${required}t64" IN_LIST names)
            fail("Depends lacks ${required}: ${depends}")
        endif()
    endforeach()
    # Qt loads the X11 platform plugin at run time: the package that holds
    # it on this system must be one the package depends on.
    execute_process(COMMAND dpkg-query -S "*/qt6/plugins/platforms/libqxcb.so"
        OUTPUT_VARIABLE owner RESULT_VARIABLE rc)
    string(REGEX REPLACE "[:,].*" "" owner "${owner}")
    if(NOT rc EQUAL 0 OR NOT owner IN_LIST names)
        fail("the xcb platform plugin's package (${owner}) is not in Depends: ${depends}")
    endif()
    # A release without Wine's fonts must still be able to install it.
    if(NOT depends MATCHES "fonts-wine *\\| *fonts-crosextra-carlito")
        fail("Depends does not offer Carlito in place of fonts-wine: ${depends}")
    endif()

    # The changelog a user reads (and apt-listchanges shows) must end at
    # the version being installed.
    require_tool(parsechangelog dpkg-parsechangelog dpkg-dev)
    require_tool(gzip gzip gzip)
    set(changelog "${root}/usr/share/doc/zorvik/changelog.Debian.gz")
    if(NOT EXISTS "${changelog}")
        fail("package has no changelog.Debian.gz")
    else()
        execute_process(COMMAND "${gzip}" -dc "${changelog}"
            OUTPUT_FILE "${WORK_DIR}/changelog" RESULT_VARIABLE rc)
        if(NOT rc EQUAL 0)
            fail("changelog.Debian.gz does not decompress")
        endif()
        run("${parsechangelog}" -l "${WORK_DIR}/changelog" -S Version)
        string(STRIP "${run_output}" got)
        if(NOT got STREQUAL version)
            fail("changelog's latest entry is ${got}, the package is ${version}")
        endif()
        run("${parsechangelog}" -l "${WORK_DIR}/changelog" -S Distribution)
        string(STRIP "${run_output}" got)
        if(NOT got STREQUAL codename)
            fail("changelog's latest entry is for ${got}, the package was built on ${codename}")
        endif()
    endif()

# ------------------------------------------------------------------ guide --
elseif(STEP STREQUAL "guide")
    # Every command of the guide's and the README's shell blocks that names
    # a file of ours names one the build makes, as the build names it: the
    # package of a release (a build between releases carries the snapshot
    # part the guide leaves out), the package the README's command builds
    # (into the folder this check's build is the same as), the scripts and
    # the program the set-up builds.
    find_deb(deb)
    get_filename_component(built "${deb}" NAME)
    run(dpkg --print-architecture)
    string(STRIP "${run_output}" arch)
    run("${dpkg_deb}" --field "${deb}" Version)
    string(STRIP "${run_output}" version)
    string(REGEX REPLACE "[~+]git[0-9]+\\.[0-9a-f]+" "" release_version "${version}")
    string(REGEX MATCH "~deb([0-9]+)u[0-9]+$" _ "${release_version}")
    set(mark "${CMAKE_MATCH_1}")
    set(named_here 0)
    foreach(doc IN ITEMS docs/kullanim.md README.md)
        file(STRINGS "${SOURCE_DIR}/${doc}" lines ENCODING UTF-8)
        set(in_block FALSE)
        foreach(line IN LISTS lines)
            if(line MATCHES "^```")
                if(in_block)
                    set(in_block FALSE)
                elseif(line MATCHES "^```(sh|console)?$")
                    set(in_block TRUE)
                endif()
                continue()
            endif()
            if(NOT in_block)
                continue()
            endif()
            string(REGEX REPLACE "[ \t]+" ";" words "${line}")
            foreach(word IN LISTS words)
                if(word MATCHES "^(\\./)?(.*/)?(zorvik[^/]*\\.deb)$")
                    set(name "${CMAKE_MATCH_3}")
                    if(name MATCHES "[*?]")
                        # A pattern: it must pick the package alone of what
                        # the build made.
                        file(GLOB picked RELATIVE "${out}" "${out}/${name}")
                        if(NOT picked STREQUAL built)
                            fail("${doc}: '${word}' picks '${picked}' of the build's files, not ${built} alone")
                        endif()
                    elseif(NOT name MATCHES "^zorvik_(.+)~deb([0-9]+)u[0-9]+_([a-z0-9]+)\\.deb$")
                        fail("${doc}: '${name}' is not a package's name for a release (zorvik_VERSION~debNuM_ARCH.deb)")
                    else()
                        # The guide speaks to amd64 users: its names say so.
                        string(REPLACE "~deb${mark}u" "~deb${CMAKE_MATCH_2}u" want
                            "zorvik_${release_version}_${arch}.deb")
                        string(REPLACE "_${arch}.deb" "_${CMAKE_MATCH_3}.deb" want "${want}")
                        if(NOT name STREQUAL want)
                            fail("${doc}: '${name}' is not what the build makes for Debian ${CMAKE_MATCH_2}: ${want}")
                        endif()
                        if(CMAKE_MATCH_2 STREQUAL mark)
                            math(EXPR named_here "${named_here} + 1")
                        endif()
                    endif()
                elseif(word MATCHES "^scripts/")
                    if(NOT EXISTS "${SOURCE_DIR}/${word}")
                        fail("${doc}: '${word}' is no file of the project")
                    endif()
                elseif(word MATCHES "^\\./build/(.*)$")
                    # The set-up's build tree and its program.
                    set(program "${CMAKE_MATCH_1}")
                    file(READ "${SOURCE_DIR}/scripts/setup.sh" setup)
                    if(NOT setup MATCHES "-B build " OR NOT program STREQUAL PROGRAM_NAME)
                        fail("${doc}: '${word}' is not the program scripts/setup.sh builds")
                    endif()
                endif()
            endforeach()
        endforeach()
    endforeach()
    # The Windows files they name carry the project's version in their names.
    foreach(doc IN ITEMS docs/kullanim.md README.md)
        file(READ "${SOURCE_DIR}/${doc}" text)
        string(REGEX MATCHALL "zorvik-[0-9][0-9.]*[0-9]-(win64|kaynak)" names "${text}")
        foreach(name IN LISTS names)
            if(NOT name MATCHES "^zorvik-${VERSION}-")
                fail("${doc}: '${name}' is not of version ${VERSION}")
            endif()
        endforeach()
    endforeach()
    # The guide offers a package for each stable release (testing has none).
    if(named_here EQUAL 0 AND mark MATCHES "^1[23]$")
        fail("the guide names no package for Debian ${mark}")
    endif()

# --------------------------------------------------------------- validate --
elseif(STEP STREQUAL "validate")
    require_tool(desktop_file_validate desktop-file-validate desktop-file-utils)
    require_tool(appstreamcli appstreamcli appstream)
    execute_process(COMMAND "${desktop_file_validate}" "${desktop_file}"
        RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output)
    # It prints hints without failing; a clean entry prints nothing.
    if(NOT rc EQUAL 0 OR NOT output STREQUAL "")
        fail("desktop-file-validate:\n${output}")
    endif()
    # AppStream 1.0 (Debian 13) warns that the metainfo links to no web
    # site; the program has none. AppStream 0.16 (Debian 12) has no such
    # check and refuses to hear of it.
    set(overrides)
    execute_process(COMMAND "${appstreamcli}" --version OUTPUT_VARIABLE as_version)
    if(as_version MATCHES "version: ([0-9]+)\\." AND CMAKE_MATCH_1 GREATER_EQUAL 1)
        list(APPEND overrides --override=url-homepage-missing=info)
    endif()
    # validate-tree also checks that the launchable desktop entry is there.
    foreach(command IN ITEMS "validate;${metainfo_file}" "validate-tree;${root}")
        list(GET command 0 verb)
        list(GET command 1 target)
        execute_process(COMMAND "${appstreamcli}" ${verb} --pedantic --no-net ${overrides} "${target}"
            RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output)
        if(NOT rc EQUAL 0)
            fail("appstreamcli ${verb}:\n${output}")
        endif()
    endforeach()

# ---------------------------------------------------------------- lintian --
elseif(STEP STREQUAL "lintian")
    require_tool(lintian lintian lintian)
    file(GLOB changes "${out}/zorvik_*.changes")
    # The .changes names the source package and the binary packages: lintian
    # reads them all. Errors (E:) and warnings (W:) fail; the informational
    # (I:) and pedantic (P:) notes that stay are those listed, with their
    # reasons, in docs/debian-package.md. lintian exits non-zero on an error
    # tag, but a warning alone exits 0: the tags are read instead. The tags
    # come on standard output; standard error has lintian's own remarks (it
    # warns when run as root), kept apart so that they cannot run into a
    # tag's line.
    execute_process(COMMAND "${lintian}" --pedantic -I ${changes}
        RESULT_VARIABLE rc OUTPUT_VARIABLE tags ERROR_VARIABLE remarks)
    if(tags MATCHES "(^|\n)[EW]: ")
        fail("lintian:\n${tags}${remarks}")
    elseif(NOT rc EQUAL 0)
        fail("lintian failed (${rc}):\n${tags}${remarks}")
    else()
        message(STATUS "lintian ${changes}: no error or warning\n${tags}${remarks}")
    endif()

# -------------------------------------------------------------- hardening --
elseif(STEP STREQUAL "hardening")
    require_tool(hardening_check hardening-check devscripts)
    # Fortification only replaces calls whose buffer sizes the compiler
    # knows; the program makes none (its copies are Qt's and the standard
    # library's, of sizes known at run time), so hardening-check finds only
    # unprotected functions, built with _FORTIFY_SOURCE or not. The rest
    # must pass, but for the guard of indirect branches where no program of
    # this system can have it: the linker marks a program as guarded only
    # when every object in it is, and the C library's start files of Debian
    # 12 and 13 are not. A program of one empty function, built with the
    # guard, tells.
    set(skip --nofortify)
    require_tool(cc cc build-essential)
    require_tool(readelf readelf binutils)
    file(WRITE "${WORK_DIR}/guard.c" "int main(void) { return 0; }\n")
    # (Only x86 has this guard: elsewhere the compiler refuses the option.)
    execute_process(COMMAND "${cc}" -fcf-protection "${WORK_DIR}/guard.c" -o "${WORK_DIR}/guard"
        RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
    set(notes "")
    if(rc EQUAL 0)
        execute_process(COMMAND "${readelf}" -n "${WORK_DIR}/guard" OUTPUT_VARIABLE notes)
    endif()
    if(NOT notes MATCHES "x86 feature: IBT, SHSTK")
        message(STATUS "this system's C start files carry no branch-guard mark")
        list(APPEND skip --nocfprotection)
    endif()
    # Debian 13's hardening-check also asks for arm64's branch protection,
    # of programs for any architecture.
    run(dpkg --print-architecture)
    string(STRIP "${run_output}" arch)
    execute_process(COMMAND "${hardening_check}" --help
        OUTPUT_VARIABLE usage ERROR_VARIABLE usage)
    if(usage MATCHES "--nobranchprotection" AND NOT arch STREQUAL "arm64")
        list(APPEND skip --nobranchprotection)
    endif()
    execute_process(COMMAND "${hardening_check}" ${skip} "${root}/usr/bin/zorvik"
        RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT rc EQUAL 0)
        fail("hardening-check:\n${output}")
    else()
        message(STATUS "${output}")
    endif()

else()
    message(FATAL_ERROR "unknown STEP '${STEP}'")
endif()
