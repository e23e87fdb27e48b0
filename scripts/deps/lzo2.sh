# LZO, which libarchive's lzop filter decodes `.tar.lzo`, `.tzo` and `.lzo`
# with (the Linux build takes Debian's liblzo2).
DEP_SOURCE=lzo2=2.10-2

dep_build_windows() {
    local src=$1 prefix=$2
    cmake -S "$src" -B "$src/build-mingw" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$OK_ROOT/cmake/mingw-w64.cmake" \
        -DENABLE_STATIC=ON -DENABLE_SHARED=OFF >/dev/null
    cmake --build "$src/build-mingw" --target lzo_static_lib -j "$JOBS" >/dev/null
    mkdir -p "$prefix/include/lzo"
    cp "$src/build-mingw/liblzo2.a" "$prefix/lib/"
    cp "$src"/include/lzo/*.h "$prefix/include/lzo/"
}
