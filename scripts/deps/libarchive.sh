# libarchive, which reads ZIP (beyond the fast path), 7z, RAR, tar, cpio,
# ISO 9660, CAB, LHA and XAR, built after our liblzma (5.8, whose filters
# it compiles in by what lzma.h declares). The same version and codecs on both builds
# (zlib, liblzma, bzip2, zstd, lz4, LZO for lzop; Expat for XAR, whose checksums take the
# system's hashes: Nettle on Linux, CNG on Windows), static, with our
# patches on top of Debian's; no tools. 3.8.9 (Debian
# 14 "forky") carries the reader fixes released after Debian 13's 3.7.4;
# the README lists them.
DEP_SOURCE=libarchive=3.8.9-1
DEP_PATCHES=(libarchive-stored-crc.patch libarchive-refusals.patch libarchive-7zip-bounds.patch
    libarchive-iso9660-bounds.patch libarchive-nul-names.patch libarchive-7zip-aes.patch
    libarchive-7zip-deflate64.patch libarchive-lha-byte-names.patch
    libarchive-7zip-folders.patch libarchive-fast-crc32.patch)

_libarchive_configure() {
    local src=$1 build=$2
    shift 2
    cmake -S "$src" -B "$build" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON \
        -DENABLE_ZLIB=ON -DENABLE_LZMA=ON -DENABLE_BZip2=ON -DENABLE_ZSTD=ON \
        -DENABLE_OPENSSL=OFF -DENABLE_MBEDTLS=OFF \
        -DENABLE_LIBB2=OFF -DENABLE_LZ4=ON -DENABLE_LZO=ON \
        -DENABLE_LIBXML2=OFF -DENABLE_EXPAT=ON -DENABLE_WIN32_XMLLITE=OFF -DENABLE_PCREPOSIX=OFF -DENABLE_PCRE2POSIX=OFF \
        -DPOSIX_REGEX_LIB=NONE -DENABLE_ACL=OFF -DENABLE_XATTR=OFF -DENABLE_LIBGCC=OFF \
        -DENABLE_TAR=OFF -DENABLE_CPIO=OFF -DENABLE_CAT=OFF -DENABLE_TEST=OFF -DENABLE_INSTALL=OFF \
        "$@" >/dev/null
    cmake --build "$build" --target archive_static -j "$JOBS" >/dev/null
}

_libarchive_install() {
    local src=$1 build=$2 prefix=$3
    mkdir -p "$prefix/lib" "$prefix/include"
    cp "$build/libarchive/libarchive.a" "$prefix/lib/libarchive.a" 2>/dev/null ||
        cp "$build/libarchive/libarchive_static.a" "$prefix/lib/libarchive.a"
    cp "$src/libarchive/archive.h" "$src/libarchive/archive_entry.h" "$prefix/include/"
}

dep_build_linux() {
    local src=$1 prefix=$2
    # The codecs are Debian's shared libraries but liblzma, which is ours
    # (see xz-utils.sh: its RISC-V filter); iconv is glibc's.
    _libarchive_configure "$src" "$src/build" -DENABLE_ICONV=ON -DENABLE_NETTLE=ON -DENABLE_CNG=OFF \
        -DLIBLZMA_INCLUDE_DIR="$prefix/include" -DLIBLZMA_LIBRARY="$prefix/lib/liblzma.a"
    _libarchive_install "$src" "$src/build" "$prefix"
}

dep_build_windows() {
    local src=$1 prefix=$2
    # Windows converts names itself: no iconv.
    _libarchive_configure "$src" "$src/build-mingw" \
        -DCMAKE_TOOLCHAIN_FILE="$OK_ROOT/cmake/mingw-w64.cmake" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DENABLE_ICONV=OFF -DENABLE_NETTLE=OFF -DENABLE_CNG=ON -DCMAKE_C_FLAGS="-DXML_STATIC" \
        -DLIBLZMA_INCLUDE_DIR="$prefix/include" -DLIBLZMA_LIBRARY="$prefix/lib/liblzma.a" \
        -DBZIP2_INCLUDE_DIR="$prefix/include" -DBZIP2_LIBRARIES="$prefix/lib/libbz2.a" \
        -DZSTD_INCLUDE_DIR="$prefix/include" -DZSTD_LIBRARY="$prefix/lib/libzstd.a" \
        -DLZ4_INCLUDE_DIR="$prefix/include" -DLZ4_LIBRARY="$prefix/lib/liblz4.a" \
        -DLZO2_INCLUDE_DIR="$prefix/include" -DLZO2_LIBRARY="$prefix/lib/liblzo2.a" \
        -DEXPAT_INCLUDE_DIR="$prefix/include" -DEXPAT_LIBRARY="$prefix/lib/libexpat.a"
    _libarchive_install "$src" "$src/build-mingw" "$prefix"
}
