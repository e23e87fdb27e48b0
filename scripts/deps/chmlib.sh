# chmlib, which reads compiled help files (.chm): its two sources made into
# a static library on every build, the fuzz targets' instrumented. Our
# patches open a file by its UTF-8 name on Windows too (chmlib takes the
# ANSI code page there), and refuse the compressed section of a file whose
# window, frames or resets are outside what LZX allows (chmlib divided by
# them and allocated with them unchecked), and keep the reading of a
# directory chunk inside it (its size and free space checked, an entry
# running over its end reading zeros).
DEP_SOURCE=chmlib=2:0.40a-8
DEP_PATCHES=(chmlib-utf8-paths.patch chmlib-bounds.patch)

_chmlib_build() {
    local src=$1 prefix=$2 cc=$3 ar=$4
    shift 4
    local object
    for object in chm_lib lzx; do
        "$cc" "$@" -c "$src/src/$object.c" -o "$src/src/$object.o"
    done
    rm -f "$prefix/lib/libchm.a"
    "$ar" rcs "$prefix/lib/libchm.a" "$src/src/chm_lib.o" "$src/src/lzx.o"
    cp "$src/src/chm_lib.h" "$prefix/include/"
}

dep_build_linux() { _chmlib_build "$1" "$2" gcc ar -O2 -fPIC -w; }
dep_build_fuzz() {
    _chmlib_build "$1" "$2" clang ar -O1 -g -fPIC -fsanitize=address,fuzzer-no-link \
        -fno-omit-frame-pointer -w
}
dep_build_windows() { _chmlib_build "$1" "$2" "$MINGW_CC" "$MINGW_HOST-ar" -O2 -w; }
