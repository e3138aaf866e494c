# Embeds the game's three fonts into zardavi_view as Qt resources, so no font
# file is read at run time and the texts look the same on every machine. Each
# is made at build time from a Debian font package by tools/fonts/embed_font.py:
# cut down to the letters a Hungarian text needs and renamed, so that an
# installed original of the same family can never stand in for it.

# Debian's own Python first, where python3-fonttools lives (a Python earlier
# on the PATH may not have it). Elsewhere set ZARDAVI_PYTHON to one that has
# fontTools.
find_program(ZARDAVI_PYTHON NAMES python3 HINTS /usr/bin
             DOC "Python 3 with fontTools, which makes the embedded fonts")
if(NOT ZARDAVI_PYTHON)
  message(FATAL_ERROR "no python3 found: install the Debian package python3-fonttools, or set ZARDAVI_PYTHON")
endif()
execute_process(COMMAND ${ZARDAVI_PYTHON} -c "import fontTools" RESULT_VARIABLE _fonttools_missing
                OUTPUT_QUIET ERROR_QUIET)
if(_fonttools_missing)
  message(FATAL_ERROR "${ZARDAVI_PYTHON} cannot import fontTools: install the Debian package python3-fonttools, "
                      "or set ZARDAVI_PYTHON to a Python that has it")
endif()

# Each font is looked for where Debian and other distributions put it; set
# its cache variable to the file where it is elsewhere.
# cache variable | file | Debian package | embedded file | family it gets
set(_fonts
  "ZARDAVI_FONT_LABEL|DejaVuSansCondensed.ttf|fonts-dejavu-extra|label.ttf|Zardavi Label"
  "ZARDAVI_FONT_TEXT|LiberationSans-Regular.ttf|fonts-liberation2|text.ttf|Zardavi Text"
  "ZARDAVI_FONT_DISPLAY|LinLibertine_DR.otf|fonts-linuxlibertine|display.otf|Zardavi Display"
)
set(_font_places /usr/share/fonts /usr/local/share/fonts)
set(_font_suffixes truetype/dejavu truetype/liberation2 opentype/linux-libertine
  dejavu dejavu-sans-fonts liberation liberation-sans liberation-sans-fonts linux-libertine linux-libertine-fonts
  TTF OTF truetype opentype)
set(_font_dir ${CMAKE_CURRENT_BINARY_DIR}/fonts)
set(_embedded)
foreach(entry IN LISTS _fonts)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 variable)
  list(GET entry 1 file)
  list(GET entry 2 package)
  list(GET entry 3 name)
  list(GET entry 4 family)
  find_file(${variable} ${file} PATHS ${_font_places} PATH_SUFFIXES ${_font_suffixes} NO_DEFAULT_PATH
            NO_CMAKE_FIND_ROOT_PATH
            DOC "The font file ${file}, made into the embedded font ${family}")
  if(NOT ${variable})
    message(FATAL_ERROR "${file} is missing: install the Debian package ${package}, or set ${variable} to the file")
  endif()
  set(source ${${variable}})
  add_custom_command(OUTPUT ${_font_dir}/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_font_dir}
    COMMAND ${ZARDAVI_PYTHON} ${PROJECT_SOURCE_DIR}/tools/fonts/embed_font.py ${source} ${_font_dir}/${name} ${family}
    DEPENDS ${source} ${PROJECT_SOURCE_DIR}/tools/fonts/embed_font.py
    COMMENT "Making the embedded font ${family}"
    VERBATIM)
  list(APPEND _embedded ${_font_dir}/${name})
endforeach()
# Uncompressed, so that the fonts are read in place from the program's pages.
# The page's build (web/) has no Qt: it serves the same files as web fonts.
if(TARGET zardavi_view)
  qt_add_resources(zardavi_view embedded_fonts PREFIX /fonts BASE ${_font_dir} OPTIONS --no-compress
    FILES ${_embedded})
endif()
set(ZARDAVI_EMBEDDED_FONTS ${_embedded})
