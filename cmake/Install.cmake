# What `cmake --install` puts in place: the game where Debian keeps games, and
# what a desktop needs to offer it in its menu and software centre. Nothing
# else of the build (zardavi-replay, the benchmarks, the tests) is installed.
include(GNUInstallDirs)

set(ZARDAVI_INSTALL_GAMESDIR games CACHE STRING
    "Where the zardavi program is installed, relative to the installation prefix")
set(ZARDAVI_APPSTREAM_ID org.example.zardavi)
set(ZARDAVI_ICON_SIZES 16 22 24 32 48 64 72 96 128 256)

set(_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(_made ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS zardavi RUNTIME DESTINATION ${ZARDAVI_INSTALL_GAMESDIR})

# The menu starts the game by its full path, which is known only when the
# installation prefix is (a package is installed under /usr whatever the build
# was configured with), so the entry is written at install time.
install(CODE "
  set(ZARDAVI_EXEC \"${ZARDAVI_INSTALL_GAMESDIR}/zardavi\")
  if(NOT IS_ABSOLUTE \"\${ZARDAVI_EXEC}\")
    set(ZARDAVI_EXEC \"\${CMAKE_INSTALL_PREFIX}/\${ZARDAVI_EXEC}\")
  endif()
  configure_file(\"${_packaging}/zardavi.desktop.in\" \"${_made}/zardavi.desktop\" @ONLY)
")
install(FILES ${_made}/zardavi.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

foreach(size IN LISTS ZARDAVI_ICON_SIZES)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/zardavi-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME zardavi.png)
endforeach()

configure_file(${_packaging}/zardavi.metainfo.xml.in ${_made}/${ZARDAVI_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${_made}/${ZARDAVI_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the changelog are installed compressed, as Debian does,
# with no name or time in the gzip header so that the same sources make the
# same package.
configure_file(${_packaging}/zardavi.6.in ${_made}/zardavi.6 @ONLY)
configure_file(${_packaging}/changelog ${_made}/changelog.Debian COPYONLY)
foreach(name zardavi.6 changelog.Debian)
  add_custom_command(OUTPUT ${_made}/${name}.gz
    COMMAND gzip -9 -n -k -f ${_made}/${name}
    DEPENDS ${_made}/${name}
    VERBATIM)
  list(APPEND _compressed ${_made}/${name}.gz)
endforeach()
add_custom_target(zardavi_compressed_docs ALL DEPENDS ${_compressed})
install(FILES ${_made}/zardavi.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${_packaging}/copyright ${_made}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
