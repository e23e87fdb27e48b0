# liblzma, for libarchive's LZMA and XZ members (7z, ZIP, RAR5 has none)
# and our own .xz decoder, which decodes the blocks of "xz -T" on threads;
# static on both builds. 5.8 (Debian 13) has the RISC-V branch filter that
# 7-Zip writes for RISC-V programs (`-mf=RISCV`), which 5.4 lacks.
DEP_SOURCE=xz-utils=5.8.1-1+deb13u1

_xz_configure_options=(--disable-shared --enable-static --disable-nls --disable-doc
    --disable-xz --disable-xzdec --disable-lzmadec --disable-lzmainfo --disable-lzma-links --disable-scripts)

dep_build_linux() {
    local src=$1 prefix=$2
    cd "$src"
    ./configure -q --prefix="$prefix" --with-pic CFLAGS="-O2" "${_xz_configure_options[@]}" >/dev/null
    make -s -j "$JOBS" -C src/liblzma >/dev/null
    make -s -C src/liblzma install >/dev/null
}

dep_build_windows() {
    local src=$1 prefix=$2
    cd "$src"
    # memcmplen.h uses an MSVC intrinsic that MinGW declares in <intrin.h>.
    ./configure -q --host=$MINGW_HOST --prefix="$prefix" CC=$MINGW_CC CFLAGS="-O2 -include intrin.h" \
        --enable-threads=vista "${_xz_configure_options[@]}" >/dev/null
    make -s -j "$JOBS" -C src/liblzma >/dev/null
    make -s -C src/liblzma install >/dev/null
}
