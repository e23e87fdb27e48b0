# Qt's Core, Gui, Widgets, Test and Network (for its local sockets alone) for MinGW-w64, shared (the Windows program
# deploys the DLLs beside it, as Qt's LGPL asks of a program that does not
# publish its own objects). The same 6.4.2 as Debian 12's host tools (moc,
# rcc, uic), which a cross build runs. Platform plugins: windows and
# offscreen; the Windows styles.
#
# Built at -O1 and without the widgets and formats the program never uses:
# on two cores the whole build is most of a first CI run, and -O1 takes a
# quarter off it (Qt's drawing of two small windows does not feel it).
DEP_SOURCE=qt6-base=6.4.2+dfsg-10

dep_build_windows() {
    local src=$1 prefix=$2
    local build=$src/build-mingw
    mkdir -p "$build"
    # Qt's own build must not take our programs' static linking.
    cat >"$build/toolchain.cmake" <<TOOLCHAIN
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $MINGW_CC)
set(CMAKE_CXX_COMPILER $MINGW_CXX)
set(CMAKE_RC_COMPILER $MINGW_HOST-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$MINGW_HOST)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
TOOLCHAIN
    cd "$build"
    # Debian's +dfsg tarball drops the wintab headers (so no tablet events);
    # -no-direct2d breaks the windows plugin's link, -no-feature-direct2d1_1 does not.
    "$src/configure" -prefix "$prefix/qt" -xplatform win32-g++ -device-option CROSS_COMPILE=$MINGW_HOST- \
        -qt-host-path /usr -release -shared -opensource -confirm-license -nomake examples -nomake tests \
        -no-opengl -no-dbus -no-icu -no-pkg-config -no-libjpeg -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz \
        -qt-pcre -qt-doubleconversion -no-feature-sql -no-feature-xml \
        -feature-localserver -no-feature-ssl -no-openssl -no-feature-http -no-feature-networkproxy \
        -no-feature-udpsocket -no-feature-dnslookup -no-feature-gssapi -no-feature-sspi \
        -no-feature-printsupport -no-feature-concurrent -no-feature-zstd -no-feature-vulkan \
        -no-feature-tabletevent -no-feature-androiddeployqt -no-feature-direct2d1_1 \
        -no-feature-graphicsview -no-feature-pdf -no-feature-textodfwriter -no-feature-textmarkdownreader \
        -no-feature-textmarkdownwriter -no-feature-mdiarea -no-feature-calendarwidget -no-feature-undoview \
        -no-feature-wizard -no-feature-lcdnumber -no-feature-dial -no-feature-splashscreen \
        -no-feature-syntaxhighlighter -no-feature-keysequenceedit -no-feature-fontcombobox \
        -no-feature-fontdialog -no-feature-colordialog \
        -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$build/toolchain.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DQT_USE_DEFAULT_CMAKE_OPTIMIZATION_FLAGS=ON \
        -DCMAKE_C_FLAGS_RELEASE="-O1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" >"$build/configure.log" 2>&1 ||
        { tail -n 40 "$build/configure.log" >&2; return 1; }
    cmake --build . --parallel "$JOBS" >"$build/build.log" 2>&1 || { tail -n 40 "$build/build.log" >&2; return 1; }
    cmake --install . >/dev/null
}
