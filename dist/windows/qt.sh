# The static Qt that zorvik.exe is linked with: Debian's own qtbase source
# (the host Qt's version), cross-built with MinGW-w64. Everything that decides
# what that Qt is lives in this file, the toolchain file beside it and
# patches/; scripts/windows.sh hashes the three, so changing any of them
# rebuilds the cached Qt. Sourced by scripts/windows.sh, never run.

qt_source_package=qt6-base
qt_source_version=6.4.2+dfsg-10

qt_configure_options=(
    -xplatform win32-g++
    # moc, rcc and uic come from the Debian Qt of the same version.
    -qt-host-path /usr
    # One exe with nothing beside it: Qt and the C++ runtime linked in.
    -static -static-runtime
    -release
    -opensource -confirm-license
    -nomake examples -nomake tests
    # The program paints with QPainter only; no GL driver to depend on.
    -no-opengl
    -no-dbus
    # Modules the program does not use: less to build, nothing to ship.
    -no-feature-sql -no-feature-network -no-feature-concurrent
    -no-feature-printsupport -no-feature-xml
    # Debian's +dfsg tarball drops src/3rdparty/wintab, which tablet events need.
    -no-feature-tabletevent
    # Bundled copies, built for Windows along with Qt (none exists for MinGW
    # on Debian). FreeType is what the offscreen platform draws text with.
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype
    -no-zstd
    # Direct2D stays on although the program does not use it: with it off,
    # Qt 6.4.2 builds but nothing links, since the Windows platform plugin
    # guards its DirectWrite font database with directwrite3 alone.
)

# Patches to the Qt source, applied in this order after Debian's own. Each
# file opens with why it is needed.
qt_patches=()
