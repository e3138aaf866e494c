# The game's texts in the languages besides Hungarian, its own: each
# i18n/zardavi_<code>.ts but the Hungarian one (the list of the source texts
# a translator starts from) is compiled by Qt's lrelease and embedded in the
# program as :/i18n/zardavi_<code>.qm, so nothing is looked for on disk.
# tools/translations.py updates the .ts files from the code
# (cmake --build --preset default --target zardavi_update_translations).
find_program(ZARDAVI_LRELEASE NAMES lrelease HINTS /usr/lib/qt6/bin REQUIRED)
file(GLOB _ts_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/i18n/zardavi_*.ts)
list(FILTER _ts_files EXCLUDE REGEX "/zardavi_hu\\.ts$")
set(_qm_dir ${PROJECT_BINARY_DIR}/i18n)
set(_qm_files)
foreach(_ts IN LISTS _ts_files)
  get_filename_component(_name ${_ts} NAME_WE)
  set(_qm ${_qm_dir}/${_name}.qm)
  add_custom_command(OUTPUT ${_qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_qm_dir}
    COMMAND ${ZARDAVI_LRELEASE} -silent -nounfinished ${_ts} -qm ${_qm}
    DEPENDS ${_ts}
    COMMENT "Compiling the translation ${_name}"
    VERBATIM)
  list(APPEND _qm_files ${_qm})
endforeach()
qt_add_resources(zardavi_app embedded_translations PREFIX /i18n BASE ${_qm_dir} FILES ${_qm_files})

add_custom_target(zardavi_update_translations
  COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/translations.py update ${PROJECT_SOURCE_DIR}
  COMMENT "Updating i18n/*.ts from the code"
  VERBATIM)
