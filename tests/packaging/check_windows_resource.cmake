# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

# Compiles app/zorvik.rc with the MinGW resource compiler and reads the
# compiled .res back, byte by byte, to prove what Windows will see: the icon
# (one 64 x 64, 24-bit, opaque image), the version record with its Turkish
# string table in code page 1254, and the manifest.
#
# Reading the binary ourselves, instead of trusting windres to decompile it,
# catches faults such as a wrongly encoded letter that would round-trip
# through the same tool unnoticed.
#
# cmake -DWINDRES=... -DRC_FILE=... -DINCLUDE_DIRS=a;b -DMANIFEST=...
#       -DWORK_DIR=... -P check_windows_resource.cmake

cmake_minimum_required(VERSION 3.21)

if(NOT WINDRES)
    # The only reason to skip: the test's SKIP_REGULAR_EXPRESSION matches this.
    message("SKIPPED: no windres (Debian: apt-get install binutils-mingw-w64-x86-64)")
    return()
endif()

# ---------------------------------------------------------------- compile --

# windres runs a C preprocessor first. Without the MinGW cross compiler it
# would look for one that is not there, so hand it the host's.
set(preprocess)
get_filename_component(windres_dir "${WINDRES}" DIRECTORY)
get_filename_component(windres_name "${WINDRES}" NAME)
string(REGEX REPLACE "windres(\\.exe)?$" "gcc" cross_gcc_name "${windres_name}")
find_program(cross_gcc NAMES "${cross_gcc_name}" HINTS "${windres_dir}" NO_CACHE)
if(NOT cross_gcc)
    find_program(host_cc NAMES gcc cc clang NO_CACHE)
    if(NOT host_cc)
        message(FATAL_ERROR "windres needs a C preprocessor; none found (gcc, cc, clang)")
    endif()
    set(preprocess --preprocessor=${host_cc} --preprocessor-arg=-E
        --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED)
endif()

set(includes)
foreach(dir IN LISTS INCLUDE_DIRS)
    list(APPEND includes -I "${dir}")
endforeach()

file(MAKE_DIRECTORY "${WORK_DIR}")
set(res "${WORK_DIR}/zorvik.res")
file(REMOVE "${res}")
# Run from the work directory, as a build would, so the icon and manifest are
# found through the include directories and not by luck of the current one.
execute_process(
    COMMAND "${WINDRES}" ${preprocess} ${includes} -O res "${RC_FILE}" "${res}"
    WORKING_DIRECTORY "${WORK_DIR}"
    RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "windres failed (${rc}):\n${out}${err}")
endif()

# ------------------------------------------------------------ byte access --

file(READ "${res}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR res_size "${hex_length} / 2")

function(fail text)
    message(SEND_ERROR "${text}")
endfunction()

function(expect what actual expected)
    if(NOT "${actual}" STREQUAL "${expected}")
        message(SEND_ERROR "${what}: got '${actual}', expected '${expected}'")
    endif()
endfunction()

# A little-endian unsigned integer of 1, 2 or 4 bytes at a byte offset of
# the .res file; the offset may be an expression such as "${at} + 4".
function(read_le offset bytes out)
    math(EXPR at "(${offset}) * 2")
    set(digits "")
    foreach(i RANGE 1 ${bytes})
        math(EXPR byte_at "${at} + (${bytes} - ${i}) * 2")
        string(SUBSTRING "${hex}" ${byte_at} 2 byte)
        string(APPEND digits "${byte}")
    endforeach()
    math(EXPR value "0x${digits}")
    set(${out} ${value} PARENT_SCOPE)
endfunction()

macro(read_u8 offset out)
    read_le(${offset} 1 ${out})
endmacro()
macro(read_u16 offset out)
    read_le(${offset} 2 ${out})
endmacro()
macro(read_u32 offset out)
    read_le(${offset} 4 ${out})
endmacro()

function(align4 value out)
    math(EXPR aligned "(${value} + 3) / 4 * 4")
    set(${out} ${aligned} PARENT_SCOPE)
endfunction()

# Appends the UTF-8 bytes of one Unicode code point to a string.
function(append_utf8 var code)
    if(code LESS 128)
        string(ASCII ${code} piece)
    elseif(code LESS 2048)
        math(EXPR c1 "0xC0 | (${code} >> 6)")
        math(EXPR c2 "0x80 | (${code} & 0x3F)")
        string(ASCII ${c1} ${c2} piece)
    elseif(code LESS 65536)
        math(EXPR c1 "0xE0 | (${code} >> 12)")
        math(EXPR c2 "0x80 | ((${code} >> 6) & 0x3F)")
        math(EXPR c3 "0x80 | (${code} & 0x3F)")
        string(ASCII ${c1} ${c2} ${c3} piece)
    else()
        math(EXPR c1 "0xF0 | (${code} >> 18)")
        math(EXPR c2 "0x80 | ((${code} >> 12) & 0x3F)")
        math(EXPR c3 "0x80 | ((${code} >> 6) & 0x3F)")
        math(EXPR c4 "0x80 | (${code} & 0x3F)")
        string(ASCII ${c1} ${c2} ${c3} ${c4} piece)
    endif()
    set(${var} "${${var}}${piece}" PARENT_SCOPE)
endfunction()

# Reads a NUL-terminated UTF-16LE string of at most `limit` code units.
# Sets <out> to its UTF-8 text and <out>_END to the offset after the NUL.
function(read_utf16 offset limit out)
    set(text "")
    set(at ${offset})
    set(count 0)
    while(count LESS limit)
        read_u16(${at} unit)
        math(EXPR at "${at} + 2")
        math(EXPR count "${count} + 1")
        if(unit EQUAL 0)
            break()
        endif()
        if(unit GREATER_EQUAL 0xD800 AND unit LESS 0xDC00)
            read_u16(${at} low)
            math(EXPR at "${at} + 2")
            math(EXPR count "${count} + 1")
            math(EXPR unit "0x10000 + ((${unit} - 0xD800) << 10) + (${low} - 0xDC00)")
        endif()
        append_utf8(text ${unit})
    endwhile()
    set(${out} "${text}" PARENT_SCOPE)
    set(${out}_END ${at} PARENT_SCOPE)
endfunction()

# ------------------------------------------------------- resource entries --

# A .res file is a row of entries: DataSize, HeaderSize, TYPE, NAME (each an
# ordinal 0xFFFF nnnn or a UTF-16 string), DWORD padding, then DataVersion,
# MemoryFlags, LanguageId, Version, Characteristics, and the data itself.
set(entries)
set(offset 0)
while(offset LESS res_size)
    read_u32(${offset} data_size)
    read_u32("${offset} + 4" header_size)
    math(EXPR at "${offset} + 8")
    foreach(part type name)
        read_u16(${at} marker)
        if(marker EQUAL 0xFFFF)
            read_u16("${at} + 2" ordinal)
            set(${part} ${ordinal})
            math(EXPR at "${at} + 4")
        else()
            read_utf16(${at} 256 text)
            set(${part} "${text}")
            set(at ${text_END})
        endif()
    endforeach()
    read_u16("${offset} + ${header_size} - 10" language)
    math(EXPR data_at "${offset} + ${header_size}")
    if(NOT (data_size EQUAL 0 AND type STREQUAL "0"))
        # The empty entry that opens every .res file is not a resource.
        list(APPEND entries "${type}|${name}|${language}|${data_at}|${data_size}")
    endif()
    math(EXPR next "${data_at} + ${data_size}")
    align4(${next} offset)
endwhile()

# Finds the resources of one type: sets <out> to their "name|language|at|size".
function(resources_of type out)
    set(found)
    foreach(entry IN LISTS entries)
        string(REPLACE "|" ";" fields "${entry}")
        list(GET fields 0 entry_type)
        if(entry_type STREQUAL "${type}")
            list(SUBLIST fields 1 4 rest)
            string(REPLACE ";" "|" rest "${rest}")
            list(APPEND found "${rest}")
        endif()
    endforeach()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

function(unpack entry)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 n)
    list(GET fields 1 l)
    list(GET fields 2 a)
    list(GET fields 3 s)
    set(r_name ${n} PARENT_SCOPE)
    set(r_language ${l} PARENT_SCOPE)
    set(r_at ${a} PARENT_SCOPE)
    set(r_size ${s} PARENT_SCOPE)
endfunction()

set(RT_ICON 3)
set(RT_GROUP_ICON 14)
set(RT_VERSION 16)
set(RT_MANIFEST 24)

# ------------------------------------------------------------------- icon --

resources_of(${RT_GROUP_ICON} groups)
list(LENGTH groups group_count)
expect("icon groups" ${group_count} 1)
resources_of(${RT_ICON} icons)
list(LENGTH icons icon_count)
expect("icon images" ${icon_count} 1)

if(group_count EQUAL 1 AND icon_count EQUAL 1)
    unpack("${groups}")
    expect("icon group id (the lowest is the executable's icon)" ${r_name} 1)
    read_u16("${r_at} + 4" images)
    expect("images in the icon group" ${images} 1)
    # GRPICONDIRENTRY: width, height, colours, reserved, planes, bit count,
    # bytes in resource, icon id.
    math(EXPR e "${r_at} + 6")
    read_u8(${e} width)
    read_u8("${e} + 1" height)
    read_u8("${e} + 2" colours)
    read_u16("${e} + 6" bits)
    read_u32("${e} + 8" group_bytes)
    read_u16("${e} + 12" icon_id)
    expect("icon group entry width" ${width} 64)
    expect("icon group entry height" ${height} 64)
    expect("icon group entry palette colours" ${colours} 0)
    expect("icon group entry bits per pixel" ${bits} 24)

    unpack("${icons}")
    expect("icon image id named by the group" ${r_name} ${icon_id})
    expect("icon image size named by the group" ${r_size} ${group_bytes})
    # BITMAPINFOHEADER; the height counts the colour and mask bitmaps.
    read_u32(${r_at} dib_header)
    read_u32("${r_at} + 4" dib_width)
    read_u32("${r_at} + 8" dib_height)
    read_u16("${r_at} + 14" dib_bits)
    read_u32("${r_at} + 16" dib_compression)
    expect("icon image header size (a DIB, not PNG)" ${dib_header} 40)
    expect("icon image width" ${dib_width} 64)
    expect("icon image height (colour + mask)" ${dib_height} 128)
    expect("icon image bits per pixel" ${dib_bits} 24)
    expect("icon image compression" ${dib_compression} 0)
    set(colour_bytes 12288)   # 64 rows of 64 * 3 bytes
    set(mask_bytes 512)       # 64 rows of 64 bits
    math(EXPR expected_size "40 + ${colour_bytes} + ${mask_bytes}")
    expect("icon image byte count" ${r_size} ${expected_size})
    if(r_size EQUAL expected_size)
        # Opaque means the AND mask hides no pixel: every bit is clear.
        math(EXPR mask_at "(${r_at} + 40 + ${colour_bytes}) * 2")
        math(EXPR mask_hex "${mask_bytes} * 2")
        string(SUBSTRING "${hex}" ${mask_at} ${mask_hex} mask)
        if(NOT mask MATCHES "^0+$")
            fail("icon image is not fully opaque: its AND mask has set bits")
        endif()
    endif()
endif()

# -------------------------------------------------------- version record --

resources_of(${RT_VERSION} versions)
list(LENGTH versions version_count)
expect("version records" ${version_count} 1)

# Each version node: wLength, wValueLength, wType, szKey, padding, value,
# padding, children. Sets N_LENGTH, N_VALUE_LENGTH, N_TYPE, N_KEY, N_VALUE_AT,
# N_CHILDREN_AT and N_END.
function(read_node at)
    read_u16(${at} length)
    read_u16("${at} + 2" value_length)
    read_u16("${at} + 4" type)
    math(EXPR p "${at} + 6")
    read_utf16(${p} 64 key)
    align4(${key_END} value_at)
    if(type EQUAL 1)
        math(EXPR value_bytes "${value_length} * 2")
    else()
        set(value_bytes ${value_length})
    endif()
    math(EXPR children_at "${value_at} + ${value_bytes}")
    align4(${children_at} children_at)
    math(EXPR end "${at} + ${length}")
    foreach(v length value_length type key value_at children_at end)
        string(TOUPPER "N_${v}" upper)
        set(${upper} "${${v}}" PARENT_SCOPE)
    endforeach()
endfunction()

if(version_count EQUAL 1)
    unpack("${versions}")
    expect("version record id" ${r_name} 1)
    expect("version record language (Turkish)" ${r_language} 1055)  # 0x041F

    read_node(${r_at})
    set(root_end ${N_END})
    expect("version root key" "${N_KEY}" "VS_VERSION_INFO")
    expect("fixed file info size" ${N_VALUE_LENGTH} 52)
    set(fixed ${N_VALUE_AT})
    set(children ${N_CHILDREN_AT})

    # VS_FIXEDFILEINFO, field by field: name, offset, expected value.
    foreach(field IN ITEMS
            "signature;0;4277077181"         # 0xFEEF04BD
            "file version MS;8;65536"        # 1.0
            "file version LS;12;0"           # .0.0
            "product version MS;16;65536"
            "product version LS;20;0"
            "file flags mask;24;63"          # 0x3F
            "file flags;28;0"
            "file OS (VOS__WINDOWS32);32;4"
            "file type (VFT_APP);36;1"
            "file subtype;40;0")
        list(GET field 0 what)
        list(GET field 1 at)
        list(GET field 2 want)
        read_u32("${fixed} + ${at}" got)
        expect("${what}" ${got} ${want})
    endforeach()

    set(string_tables)
    set(translations)
    while(children LESS root_end)
        read_node(${children})
        set(block_end ${N_END})
        set(block_key "${N_KEY}")
        set(inner ${N_CHILDREN_AT})
        while(inner LESS block_end)
            read_node(${inner})
            set(table_end ${N_END})
            set(next_inner ${N_END})
            align4(${next_inner} next_inner)
            if(block_key STREQUAL "StringFileInfo")
                set(table "${N_KEY}")
                list(APPEND string_tables "${table}")
                set(item ${N_CHILDREN_AT})
                while(item LESS table_end)
                    read_node(${item})
                    math(EXPR limit "${N_VALUE_LENGTH}")
                    read_utf16(${N_VALUE_AT} ${limit} value)
                    if(N_VALUE_LENGTH EQUAL 0)
                        set(value "")
                    endif()
                    set("string_${table}_${N_KEY}" "${value}")
                    list(APPEND "keys_${table}" "${N_KEY}")
                    align4(${N_END} item)
                endwhile()
            elseif(block_key STREQUAL "VarFileInfo" AND N_KEY STREQUAL "Translation")
                math(EXPR pairs "${N_VALUE_LENGTH} / 4")
                set(p ${N_VALUE_AT})
                foreach(i RANGE 1 ${pairs})
                    read_u16(${p} lang)
                    math(EXPR p "${p} + 2")
                    read_u16(${p} codepage)
                    math(EXPR p "${p} + 2")
                    list(APPEND translations "${lang}/${codepage}")
                endforeach()
            endif()
            set(inner ${next_inner})
        endwhile()
        align4(${block_end} children)
    endwhile()

    expect("string tables" "${string_tables}" "041F04E6")
    expect("translations (language/code page)" "${translations}" "1055/1254")

    # Every standard key is present; the ones that name the product repeat it,
    # the rest are empty. The company name has a letter outside ASCII (U+015F)
    # so the comparison proves the encoding, not just the spelling.
    set(expected_strings
        "Comments="
        "CompanyName=Zorvik Geliştiricileri"
        "FileDescription=Zorvik"
        "FileVersion=1.0.0.0"
        "InternalName=Zorvik"
        "LegalCopyright="
        "LegalTrademarks="
        "OriginalFilename="
        "ProductName=Zorvik"
        "ProductVersion=1.0.0.0")
    set(expected_keys)
    foreach(pair IN LISTS expected_strings)
        string(FIND "${pair}" "=" eq)
        string(SUBSTRING "${pair}" 0 ${eq} key)
        math(EXPR from "${eq} + 1")
        string(SUBSTRING "${pair}" ${from} -1 want)
        list(APPEND expected_keys "${key}")
        if(NOT DEFINED "string_041F04E6_${key}")
            fail("string table lacks ${key}")
        else()
            expect("string ${key}" "${string_041F04E6_${key}}" "${want}")
        endif()
    endforeach()
    set(found_keys "${keys_041F04E6}")
    list(SORT found_keys)
    list(SORT expected_keys)
    expect("string table keys" "${found_keys}" "${expected_keys}")
endif()

# --------------------------------------------------------------- manifest --

resources_of(${RT_MANIFEST} manifests)
list(LENGTH manifests manifest_count)
expect("manifests" ${manifest_count} 1)
if(manifest_count EQUAL 1)
    unpack("${manifests}")
    expect("manifest id (a process manifest)" ${r_name} 1)
    file(READ "${MANIFEST}" manifest_hex HEX)
    math(EXPR at "${r_at} * 2")
    math(EXPR length "${r_size} * 2")
    string(SUBSTRING "${hex}" ${at} ${length} embedded_hex)
    if(NOT embedded_hex STREQUAL manifest_hex)
        fail("the embedded manifest differs from ${MANIFEST}")
    endif()
endif()

# A malformed manifest stops Windows from starting the program at all.
find_program(xmllint NAMES xmllint NO_CACHE)
if(NOT xmllint)
    fail("xmllint is needed to check the manifest (Debian: libxml2-utils)")
else()
    execute_process(COMMAND "${xmllint}" --noout "${MANIFEST}"
        RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        fail("the manifest is not well-formed XML:\n${err}")
    endif()
endif()

file(READ "${MANIFEST}" manifest)
string(REGEX MATCHALL "<assemblyIdentity[^>]*>" identities "${manifest}")
set(own "")
set(controls "")
foreach(identity IN LISTS identities)
    if(identity MATCHES "name=\"Microsoft\\.Windows\\.Common-Controls\"")
        set(controls "${identity}")
    elseif(own STREQUAL "")
        set(own "${identity}")
    endif()
endforeach()
string(REGEX MATCH "<requestedExecutionLevel[^>]*>" level "${manifest}")
# Element, then the attributes it must carry.
foreach(check IN ITEMS
        "program identity;own;type=\"win32\";name=\"Zorvik\\.Zorvik\";version=\"1\\.0\\.0\\.0\";processorArchitecture=\"\\*\""
        "common controls;controls;type=\"win32\";version=\"6\\.0\\.0\\.0\";processorArchitecture=\"\\*\";publicKeyToken=\"6595b64144ccf1df\";language=\"\\*\""
        "execution level;level;level=\"asInvoker\";uiAccess=\"false\"")
    list(POP_FRONT check what element)
    if("${${element}}" STREQUAL "")
        fail("manifest: no ${what} element")
        continue()
    endif()
    foreach(attribute IN LISTS check)
        if(NOT "${${element}}" MATCHES "[ \t\r\n]${attribute}")
            fail("manifest ${what}: missing ${attribute} in ${${element}}")
        endif()
    endforeach()
endforeach()

# The main window keeps its pixels at any DPI only in a DPI-aware process;
# Windows would otherwise stretch it as a bitmap.
if(NOT manifest MATCHES "<dpiAwareness[^>]*>PerMonitorV2</dpiAwareness>")
    fail("manifest: the process is not declared per-monitor DPI aware (PerMonitorV2)")
endif()
