# uchardet, which tells the code page of legacy ZIP names (the Linux build
# uses Debian's package of the same version).
DEP_SOURCE=uchardet=0.0.7-1

dep_build_windows() {
    local src=$1 prefix=$2
    cmake -S "$src" -B "$src/build-mingw" -G Ninja -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$OK_ROOT/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DBUILD_BINARY=OFF >/dev/null
    cmake --build "$src/build-mingw" -j "$JOBS" >/dev/null
    cmake --install "$src/build-mingw" >/dev/null
}
