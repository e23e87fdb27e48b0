# The program's translations: the .ts sources in translations/, compiled by
# lrelease into .qm files that are built into the program, with Qt's own
# (qtbase, for the standard dialogs) from Debian's qt6-translations-l10n.
# `cmake --build --preset ci --target update_translations` runs lupdate
# over the sources, adding new texts to every .ts.
set(OK_LANGUAGES de fr es pt_BR it ru pl tr zh_CN ja ko ar)
# The host's tools: a cross build runs them too.
find_program(OK_LRELEASE lrelease PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH REQUIRED)
find_program(OK_LUPDATE lupdate PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH REQUIRED)
find_path(OK_QT_TRANSLATIONS qtbase_de.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# The marks the code below the windows writes its texts with (common/words.h).
set(OK_LUPDATE_ALIASES
    "QT_TRANSLATE_NOOP+=OK_WORDS,QT_TRANSLATE_NOOP+=OK_MARKED,QT_TRANSLATE_N_NOOP3+=OK_PLURAL")
set(OK_TRANSLATED_SOURCES ${PROJECT_SOURCE_DIR}/app ${PROJECT_SOURCE_DIR}/extract
    ${PROJECT_SOURCE_DIR}/shell ${PROJECT_SOURCE_DIR}/tools)

set(ok_ts_files "")
foreach(language ${OK_LANGUAGES})
  list(APPEND ok_ts_files ${PROJECT_SOURCE_DIR}/translations/ombrelkastavel_${language}.ts)
endforeach()

# Builds the .qm files into `target` as the resources ":/translations/…"
# (called from the folder that builds `target`, where the rules must be).
function(ok_build_in_translations target)
  set(qm_dir ${CMAKE_BINARY_DIR}/translations)
  set(qm_files "")
  foreach(language ${OK_LANGUAGES})
    set(ts ${PROJECT_SOURCE_DIR}/translations/ombrelkastavel_${language}.ts)
    set(qm ${qm_dir}/ombrelkastavel_${language}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND ${OK_LRELEASE} -silent ${ts} -qm ${qm}
        DEPENDS ${ts} VERBATIM)
    set(qt_qm ${qm_dir}/qtbase_${language}.qm)
    add_custom_command(OUTPUT ${qt_qm}
        COMMAND ${CMAKE_COMMAND} -E copy ${OK_QT_TRANSLATIONS}/qtbase_${language}.qm ${qt_qm}
        DEPENDS ${OK_QT_TRANSLATIONS}/qtbase_${language}.qm VERBATIM)
    list(APPEND qm_files ${qm} ${qt_qm})
  endforeach()
  qt_add_resources(${target} translations PREFIX /translations BASE ${qm_dir} FILES ${qm_files})
  # (The program knows which it has built in from the same list.)
  string(JOIN " " language_words ${OK_LANGUAGES})
  target_compile_definitions(${target} PRIVATE OK_LANGUAGE_LIST="${language_words}")
endfunction()

add_custom_target(update_translations
    COMMAND ${OK_LUPDATE} -silent -locations relative -no-obsolete
            -tr-function-alias ${OK_LUPDATE_ALIASES} ${OK_TRANSLATED_SOURCES} -ts ${ok_ts_files}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
