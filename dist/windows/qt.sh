# The static Qt that zorvik.exe is linked with: Debian 13's own qtbase source
# (of the same Qt as Debian's host tools, moc, rcc and uic), with Debian's
# patches, cross-built with Debian's MinGW-w64. Everything that decides what
# that Qt is lives in this file, the toolchain file beside it, patches/ and
# the versions of Debian's compiler, binutils, C runtime and Qt tools;
# scripts/windows-qt-key.sh hashes them all, so changing any of them rebuilds
# the cached Qt. Sourced by the scripts, never run.
#
# Qt is configured with what the program and its Qt Test suites use, and no
# more: a static build drops the code nothing calls, but not the code a
# feature that is on wires in (a style sheet parser the style asks, item
# views the accessibility bridge knows, an image reader the image loader
# lists). Every -no-feature below is code zorvik.exe would otherwise carry or
# Qt would build for nothing.

qt_source_package=qt6-base
# The version Debian 13's archive carries, with Debian's security fixes. When
# the archive moves on, scripts/windows.sh says so and this line follows.
qt_source_version=6.8.2+dfsg-9+deb13u2

qt_configure_options=(
    -xplatform win32-g++
    # moc, rcc and uic come from the Debian Qt of the same version.
    -qt-host-path /usr
    # One exe with nothing beside it: Qt and the C++ runtime linked in.
    -static -static-runtime
    # The prefix is the exe's own folder, not the folder Qt was installed
    # in on the building machine: no build path in the exe, and no folder
    # such as C:\var\cache\... (which any Windows user may create) where
    # Qt would look for plugins to load.
    -feature-relocatable
    -release
    # Smaller code (-Os): most of the exe is Qt, and nothing it runs is
    # heavy enough for -O2's speed to show.
    -optimize-size
    -opensource -confirm-license
    -nomake examples -nomake tests
    # No software bill of materials: it describes an install of Qt for those
    # who pass Qt on, not the program; and Qt 6.8.2 stops configuring with
    # it when PCRE2 is left out (below).
    -no-sbom
    # Each compiler run builds a batch of Qt's sources at once: the static Qt
    # takes about half as long on two cores.
    -unity-build
    # The program paints with QPainter only; no GL or Vulkan driver to
    # depend on.
    -no-opengl -no-feature-vulkan
    -no-dbus
    # Modules the program does not use: less to build, nothing to ship.
    -no-feature-sql -no-feature-network -no-feature-concurrent
    -no-feature-printsupport -no-feature-xml
    # Debian's +dfsg tarball drops src/3rdparty/wintab, which tablet events need.
    -no-feature-tabletevent
    # Bundled copies, built for Windows along with Qt (none exists for MinGW
    # on Debian). FreeType is what the offscreen platform of the test suites
    # draws text with on Windows (Qt's only font database there); the
    # program itself draws with GDI's fonts and links none of it (patches/
    # windows-platform-without-freetype-engine.patch). The program's own
    # pictures are raw rows of pixels that need no decoder; libpng reads the
    # pictures of Qt's own resources (the styles' icons). No JPEG: nothing
    # reads one.
    -qt-zlib -qt-libpng -no-libjpeg -qt-freetype
    -no-zstd
    # No text is shaped beyond what the font's own character map gives:
    # Turkish letters are single code points with no ligatures, kerning or
    # marks that need HarfBuzz.
    -no-feature-harfbuzz
    # Nothing matches regular expressions (only the X11 window-manager
    # suite, which a Windows build leaves out) or asks for MIME types by
    # file name or content.
    -no-feature-regularexpression -no-feature-pcre2
    -no-feature-mimetype -no-feature-mimetype-database
    # Nor shares memory or semaphores between processes, watches files, or
    # speaks to a system tray or a session manager.
    -no-feature-sharedmemory -no-feature-systemsemaphore -no-feature-filesystemwatcher
    -no-feature-systemtrayicon -no-feature-sessionmanager
    # Image formats: PNG only (above); nothing reads GIF, ICO (the
    # exe's icon is a Windows resource), BMP, PPM, XBM, animations or
    # QPicture files, and nothing writes PDF.
    -no-feature-gif -no-feature-ico -no-feature-movie -no-feature-picture
    -no-feature-imageformat_bmp -no-feature-imageformat_ppm -no-feature-imageformat_xbm
    -no-feature-imageio-text-loading -no-feature-pdf
    # Text: the list and the labels hold plain text; no Markdown, ODF or
    # undo stacks beyond QTextDocument's own.
    -no-feature-textmarkdownreader -no-feature-textmarkdownwriter -no-feature-textodfwriter
    -no-feature-undocommand -no-feature-undostack -no-feature-undogroup
    -no-feature-standarditemmodel -no-feature-filesystemmodel
    # Widgets: buttons, check boxes, labels, the list (QTextEdit with its
    # scroll bar and context menu), spin boxes, the size grip, message boxes
    # and dialogs are all the program shows. The Fusion style stays: the
    # offscreen platform of the test suites asks for it. So do radio
    # buttons, which the Windows styles' plugin includes whatever is built.
    -no-feature-style-stylesheet
    -no-feature-itemviews -no-feature-listview -no-feature-treeview -no-feature-tableview
    -no-feature-columnview -no-feature-listwidget -no-feature-treewidget -no-feature-tablewidget
    -no-feature-datawidgetmapper -no-feature-undoview
    -no-feature-combobox -no-feature-fontcombobox -no-feature-completer -no-feature-fscompleter
    -no-feature-graphicsview -no-feature-graphicseffect
    -no-feature-mdiarea -no-feature-dockwidget -no-feature-toolbox -no-feature-tabbar
    -no-feature-tabwidget -no-feature-splitter -no-feature-lcdnumber -no-feature-dial
    -no-feature-mainwindow -no-feature-toolbar -no-feature-menubar
    -no-feature-calendarwidget -no-feature-datetimeedit -no-feature-keysequenceedit
    -no-feature-colordialog -no-feature-filedialog -no-feature-fontdialog
    -no-feature-inputdialog -no-feature-progressdialog -no-feature-errormessage
    -no-feature-wizard -no-feature-commandlinkbutton -no-feature-splashscreen
    -no-feature-textbrowser -no-feature-syntaxhighlighter -no-feature-scroller
    -no-feature-whatsthis -no-feature-statustip -no-feature-statusbar
    -no-feature-progressbar -no-feature-rubberband
    -no-feature-formlayout
    # Fonts come from GDI's font database, as with Qt 6.4: Qt 6.8's default,
    # the DirectWrite one, finds none of the fonts of a Wine prefix and draws
    # every text in a serif fallback that overflows the controls.
    -no-feature-directwrite3
    # Direct2D stays on although the program does not use it: Qt builds its
    # DirectWrite font engine, which the GDI font database hands some fonts
    # to, only with it.
)

# Patches to the Qt source, applied in this order after Debian's own. Each
# file opens with why it is needed.
qt_patches=(
    corelib-pcre2-only-for-regularexpression.patch
    modernwindows-style-without-unused-widgets.patch
    windows-platform-without-freetype-engine.patch
)
