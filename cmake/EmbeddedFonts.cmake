# Embeds the game's three fonts into zardavi_ui as Qt resources, so no font
# file is read at run time and the texts look the same on every machine. Each
# is made at build time from a Debian font package by tools/fonts/embed_font.py:
# cut down to the letters a Hungarian text needs and renamed, so that an
# installed original of the same family can never stand in for it.

# Debian's own Python, where python3-fonttools lives (a Python earlier on the
# PATH may not have it).
find_program(ZARDAVI_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(ZARDAVI_PYTHON python3)
execute_process(COMMAND ${ZARDAVI_PYTHON} -c "import fontTools" RESULT_VARIABLE _fonttools_missing
                OUTPUT_QUIET ERROR_QUIET)
if(_fonttools_missing)
  message(FATAL_ERROR "${ZARDAVI_PYTHON} cannot import fontTools: install the Debian package python3-fonttools")
endif()

# source file | Debian package | embedded file | family it gets
set(_fonts
  "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf|fonts-dejavu-extra|label.ttf|Zardavi Label"
  "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf|fonts-liberation2|text.ttf|Zardavi Text"
  "/usr/share/fonts/opentype/linux-libertine/LinLibertine_DR.otf|fonts-linuxlibertine|display.otf|Zardavi Display"
)
set(_font_dir ${CMAKE_CURRENT_BINARY_DIR}/fonts)
set(_embedded)
foreach(entry IN LISTS _fonts)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 source)
  list(GET entry 1 package)
  list(GET entry 2 name)
  list(GET entry 3 family)
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "${source} is missing: install the Debian package ${package}")
  endif()
  add_custom_command(OUTPUT ${_font_dir}/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_font_dir}
    COMMAND ${ZARDAVI_PYTHON} ${PROJECT_SOURCE_DIR}/tools/fonts/embed_font.py ${source} ${_font_dir}/${name} ${family}
    DEPENDS ${source} ${PROJECT_SOURCE_DIR}/tools/fonts/embed_font.py
    COMMENT "Making the embedded font ${family}"
    VERBATIM)
  list(APPEND _embedded ${_font_dir}/${name})
endforeach()
# Uncompressed, so that the fonts are read in place from the program's pages.
qt_add_resources(zardavi_ui embedded_fonts PREFIX /fonts BASE ${_font_dir} OPTIONS --no-compress
  FILES ${_embedded})
