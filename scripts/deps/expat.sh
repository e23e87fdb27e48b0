# Expat, the XML parser libarchive reads XAR archives' table of contents with.
# (No DTDs: a XAR table of contents has none, and Debian's security patches
# for them assume a value CMake's configuration leaves empty.)
DEP_SOURCE=expat=2.5.0-1+deb12u2

dep_build_windows() {
    local src=$1 prefix=$2
    cmake -S "$src/expat" -B "$src/build-mingw" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$OK_ROOT/cmake/mingw-w64.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TESTS=OFF \
        -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_PKGCONFIG=OFF -DEXPAT_DTD=OFF >/dev/null
    cmake --build "$src/build-mingw" -j "$JOBS" >/dev/null
    cmake --install "$src/build-mingw" >/dev/null
}
