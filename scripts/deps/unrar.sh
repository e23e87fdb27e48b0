# RARLAB's UnRAR, which reads every RAR (1.5 to 5.x, both ciphers, encrypted
# headers, dictionaries to 4 GiB), as its library interface (dll.hpp), static,
# with our patch on top of Debian's. From Debian 12's non-free source package
# (Debian 14's 7.x is not on every mirror yet). Its licence (license.txt,
# shipped with the program) allows its use in any program that reads RAR.
DEP_SOURCE=unrar-nonfree=1:6.2.6-1+deb12u1
DEP_PATCHES=(unrar-ours.patch)

_unrar_install() {
    local src=$1 prefix=$2
    mkdir -p "$prefix/lib" "$prefix/include/unrar" "$prefix/share/unrar"
    cp "$src/libunrar.a" "$prefix/lib/libunrar.a"
    cp "$src/dll.hpp" "$prefix/include/unrar/dll.hpp"
    cp "$src/license.txt" "$prefix/share/unrar/license.txt"
}

dep_build_linux() {
    local src=$1 prefix=$2
    make -C "$src" -j "$JOBS" static-lib CXXFLAGS="-O2 -fPIC" >/dev/null
    _unrar_install "$src" "$prefix"
}

# For the fuzz targets: instrumented as they are (coverage for the fuzzer,
# AddressSanitizer), so that the fuzzer sees inside the library too.
dep_build_fuzz() {
    local src=$1 prefix=$2
    make -C "$src" -j "$JOBS" static-lib CXX=clang++ \
        CXXFLAGS="-O1 -g -fPIC -fsanitize=address,fuzzer-no-link -fno-omit-frame-pointer" >/dev/null
    _unrar_install "$src" "$prefix"
}

dep_build_windows() {
    local src=$1 prefix=$2
    # (Its Windows code asks for Windows XP's API and more on its own.)
    make -C "$src" -j "$JOBS" static-lib CXX="$MINGW_CXX" AR="$MINGW_HOST-ar" CXXFLAGS="-O2" \
        DEFINES="" >/dev/null
    # (Windows' version checks, which its makefile, written for Unix, leaves out.)
    (cd "$src" && "$MINGW_CXX" -O2 -DRARDLL -c isnt.cpp -o isnt.o && "$MINGW_HOST-ar" rs libunrar.a isnt.o)
    _unrar_install "$src" "$prefix"
}
