# The Windows build's Qt: the shared MinGW-w64 build that scripts/build-deps
# makes from Debian's qt6-base, found below the dependency prefix, with
# Debian's own 6.4.2 host tools (moc, rcc, uic) for the code generators.
set(OK_QT_PREFIX "${OK_DEPS_PREFIX}/qt")
list(APPEND CMAKE_FIND_ROOT_PATH "${OK_QT_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${OK_QT_PREFIX}")
if(NOT DEFINED QT_HOST_PATH)
  set(QT_HOST_PATH /usr CACHE PATH "The host's Qt, whose tools a cross build runs")
endif()
if(NOT DEFINED QT_HOST_PATH_CMAKE_DIR)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "The host Qt's CMake packages")
endif()

# What a Qt program needs beside it on Windows: Qt's DLLs, its plugins in
# their folders, and the MinGW-w64 runtime that Qt's DLLs were built against.
set(OK_QT_RUNTIME_DLLS Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Network.dll)
set(OK_QT_PLUGINS platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qico.dll)
file(GLOB OK_MINGW_RUNTIME_DLLS
     /usr/lib/gcc/x86_64-w64-mingw32/*-posix/libstdc++-6.dll
     /usr/lib/gcc/x86_64-w64-mingw32/*-posix/libgcc_s_seh-1.dll
     /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll)

# ok_deploy_qt(FOLDER [TEST]): copies all of that into FOLDER at build time;
# TEST adds what only the tests need (Qt Test, the offscreen platform).
function(ok_deploy_qt target folder)
  set(dlls ${OK_QT_RUNTIME_DLLS})
  set(plugins ${OK_QT_PLUGINS})
  if("TEST" IN_LIST ARGN)
    list(APPEND dlls Qt6Test.dll)
    list(APPEND plugins platforms/qoffscreen.dll)
  endif()
  set(commands)
  foreach(dll IN LISTS dlls)
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy_if_different "${OK_QT_PREFIX}/bin/${dll}" "${folder}/")
  endforeach()
  foreach(plugin IN LISTS plugins)
    get_filename_component(plugin_folder "${plugin}" DIRECTORY)
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}/${plugin_folder}"
                         COMMAND ${CMAKE_COMMAND} -E copy_if_different "${OK_QT_PREFIX}/plugins/${plugin}"
                                 "${folder}/${plugin_folder}/")
  endforeach()
  foreach(dll IN LISTS OK_MINGW_RUNTIME_DLLS)
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy_if_different "${dll}" "${folder}/")
  endforeach()
  add_custom_command(TARGET ${target} POST_BUILD ${commands} VERBATIM)
endfunction()
