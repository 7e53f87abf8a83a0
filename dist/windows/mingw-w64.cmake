# Debian's MinGW-w64 (posix threads: Qt needs std::thread and std::mutex) as
# the target compiler. Used to build the static Qt; Zorvik itself is then
# configured through that Qt's own qt.toolchain.cmake, which chains to this,
# so what is set here holds for both.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Hardening, for Qt's code and the program's alike: canaries on the stack
# (GCC links libssp in statically) and mingw-w64's fortified string and
# memory functions (__memcpy_chk and the like; they need optimisation, which
# every build here has). ASLR, high-entropy addresses and DEP are binutils'
# defaults for a PE image. No CET shadow-stack mark: binutils 2.44's ld has
# no option that sets it in a PE image.
#
# The folders a build runs in go into no object: __FILE__ and the like name
# the source and build trees by relative paths, so that a Qt built in any
# cache folder, and the program from any checkout, give the same bytes.
foreach(lang C CXX)
    set(CMAKE_${lang}_FLAGS_INIT "-fstack-protector-strong -D_FORTIFY_SOURCE=2 -ffile-prefix-map=${CMAKE_SOURCE_DIR}/=src/ -ffile-prefix-map=${CMAKE_BINARY_DIR}/=build/")
endforeach()
