# Libraries the extraction core reads archives with. libarchive (and, for
# the Windows build, every library) comes static from scripts/build-deps,
# built from Debian's source packages; the rest are Debian's own packages.

if(WIN32)
  set(ok_deps_target windows)
else()
  set(ok_deps_target linux)
endif()
if(DEFINED ENV{OK_DEPS_CACHE})
  set(ok_deps_default "$ENV{OK_DEPS_CACHE}/${ok_deps_target}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(ok_deps_default "$ENV{XDG_CACHE_HOME}/ombrelkastavel/deps/${ok_deps_target}")
else()
  set(ok_deps_default "$ENV{HOME}/.cache/ombrelkastavel/deps/${ok_deps_target}")
endif()
set(OK_DEPS_PREFIX "${ok_deps_default}" CACHE PATH "Where scripts/build-deps put its libraries")

if(NOT EXISTS "${OK_DEPS_PREFIX}/lib/libarchive.a")
  message(FATAL_ERROR "No libarchive in ${OK_DEPS_PREFIX}: run scripts/build-deps ${ok_deps_target} first "
                      "(the scripts in scripts/ do it for you).")
endif()
# A cross build looks for libraries below its find root only.
list(APPEND CMAKE_FIND_ROOT_PATH "${OK_DEPS_PREFIX}")

# ok_dependency(NAME LIBRARY-NAMES...): the library found as a static one in
# the prefix (Windows) or as Debian's shared one (Linux), into OK_<NAME>.
function(ok_dependency name)
  if(WIN32)
    find_library(OK_${name} NAMES ${ARGN} PATHS "${OK_DEPS_PREFIX}/lib" REQUIRED NO_DEFAULT_PATH)
  else()
    find_library(OK_${name} NAMES ${ARGN} REQUIRED)
  endif()
endfunction()

find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)
# liblzma is ours on both builds (static: see scripts/deps/xz-utils.sh).
find_library(OK_LIBLZMA_STATIC NAMES liblzma.a PATHS "${OK_DEPS_PREFIX}/lib" REQUIRED NO_DEFAULT_PATH)
set(OK_LIBLZMA "${OK_LIBLZMA_STATIC}")
ok_dependency(LIBBZ2 bz2)
ok_dependency(LIBZSTD zstd)
ok_dependency(LIBLZ4 lz4)
ok_dependency(LIBLZO2 lzo2)
ok_dependency(LIBEXPAT expat)
if(NOT WIN32)
  ok_dependency(LIBNETTLE nettle)
endif()
# (libarchive and UnRAR, as we build them, take their CRC-32 from libdeflate.)
ok_dependency(LIBDEFLATE deflate)

add_library(LibArchive::LibArchive STATIC IMPORTED)
set_target_properties(LibArchive::LibArchive PROPERTIES
    IMPORTED_LOCATION "${OK_DEPS_PREFIX}/lib/libarchive.a"
    INTERFACE_INCLUDE_DIRECTORIES "${OK_DEPS_PREFIX}/include"
    INTERFACE_COMPILE_DEFINITIONS LIBARCHIVE_STATIC
    INTERFACE_LINK_LIBRARIES "${OK_LIBLZMA};${OK_LIBBZ2};${OK_LIBZSTD};${OK_LIBLZ4};${OK_LIBLZO2};${OK_LIBEXPAT};${OK_LIBNETTLE};${OK_LIBDEFLATE};ZLIB::ZLIB")
if(WIN32)
  # (Its temporary file names come from the system's random numbers.)
  set_property(TARGET LibArchive::LibArchive APPEND PROPERTY INTERFACE_LINK_LIBRARIES bcrypt)
endif()

# RARLAB's UnRAR, which reads every RAR (the fuzz targets' own build of it
# elsewhere).
if(NOT OK_UNRAR_PREFIX)
  set(OK_UNRAR_PREFIX "${OK_DEPS_PREFIX}")
endif()
if(NOT EXISTS "${OK_UNRAR_PREFIX}/lib/libunrar.a")
  message(FATAL_ERROR "No UnRAR in ${OK_UNRAR_PREFIX}: run scripts/build-deps ${ok_deps_target} first.")
endif()
add_library(UnRAR::UnRAR STATIC IMPORTED)
set_target_properties(UnRAR::UnRAR PROPERTIES
    IMPORTED_LOCATION "${OK_UNRAR_PREFIX}/lib/libunrar.a"
    INTERFACE_INCLUDE_DIRECTORIES "${OK_UNRAR_PREFIX}/include"
    INTERFACE_LINK_LIBRARIES "${OK_LIBDEFLATE}")
set(OK_UNRAR_LICENSE "${OK_UNRAR_PREFIX}/share/unrar/license.txt")
if(WIN32)
  set_property(TARGET UnRAR::UnRAR APPEND PROPERTY INTERFACE_LINK_LIBRARIES powrprof shlwapi ole32 oleaut32 wbemuuid crypt32)
else()
  set_property(TARGET UnRAR::UnRAR APPEND PROPERTY INTERFACE_LINK_LIBRARIES Threads::Threads)
endif()

# chmlib, which reads compiled help files: static from scripts/build-deps on
# every build (the fuzz targets' instrumented).
if(NOT OK_CHMLIB_PREFIX)
  set(OK_CHMLIB_PREFIX "${OK_DEPS_PREFIX}")
endif()
if(NOT EXISTS "${OK_CHMLIB_PREFIX}/lib/libchm.a")
  message(FATAL_ERROR "No chmlib in ${OK_CHMLIB_PREFIX}: run scripts/build-deps ${ok_deps_target} first.")
endif()
add_library(ChmLib::ChmLib STATIC IMPORTED)
set_target_properties(ChmLib::ChmLib PROPERTIES
    IMPORTED_LOCATION "${OK_CHMLIB_PREFIX}/lib/libchm.a"
    INTERFACE_INCLUDE_DIRECTORIES "${OK_CHMLIB_PREFIX}/include")

# uchardet, which tells the code page of legacy ZIP names.
ok_dependency(UCHARDET uchardet)
find_path(OK_UCHARDET_INCLUDE_DIR uchardet.h PATH_SUFFIXES uchardet REQUIRED)
