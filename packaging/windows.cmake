# The Windows program as a user gets it: one folder holding the program, the
# manager tool, the icon, Qt's DLLs and plugins and the MinGW-w64 runtime.
# `cmake --install build/windows --prefix DIR` lays it out; scripts/package-windows
# turns that folder into the installer and the portable .zip.
install(TARGETS OmbrelKastavel ok_context_menu_tool RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/resources/${OK_ICON_FILE} DESTINATION .)
# UnRAR's licence asks that its text go with the program.
install(FILES ${OK_UNRAR_LICENSE} DESTINATION . RENAME UnRAR-license.txt)
foreach(dll IN LISTS OK_QT_RUNTIME_DLLS)
  install(FILES "${OK_QT_PREFIX}/bin/${dll}" DESTINATION .)
endforeach()
foreach(plugin IN LISTS OK_QT_PLUGINS)
  get_filename_component(plugin_folder "${plugin}" DIRECTORY)
  install(FILES "${OK_QT_PREFIX}/plugins/${plugin}" DESTINATION ${plugin_folder})
endforeach()
install(FILES ${OK_MINGW_RUNTIME_DLLS} DESTINATION .)
