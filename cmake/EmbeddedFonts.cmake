# Embeds the game's three fonts, taken from Debian's font packages at build
# time, into zardavi_ui as Qt resources: no font file is read at run time.
set(_font_files
  "DejaVuSansCondensed.ttf|/usr/share/fonts/truetype/dejavu|fonts-dejavu-extra"
  "LiberationSans-Regular.ttf|/usr/share/fonts/truetype/liberation2|fonts-liberation2"
  "LinLibertine_DR.otf|/usr/share/fonts/opentype/linux-libertine|fonts-linuxlibertine"
)
set(_font_dir ${CMAKE_CURRENT_BINARY_DIR}/fonts)
set(_font_copies)
foreach(entry IN LISTS _font_files)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 name)
  list(GET entry 1 dir)
  list(GET entry 2 package)
  if(NOT EXISTS ${dir}/${name})
    message(FATAL_ERROR "${dir}/${name} is missing: install the Debian package ${package}")
  endif()
  configure_file(${dir}/${name} ${_font_dir}/${name} COPYONLY)
  list(APPEND _font_copies ${_font_dir}/${name})
endforeach()
qt_add_resources(zardavi_ui embedded_fonts PREFIX /fonts BASE ${_font_dir} FILES ${_font_copies})
