# What `cmake --install` puts in place: the game where Debian keeps games, and
# what a desktop needs to offer it in its menu and software centre. Nothing
# else of the build (zardavi-replay, the benchmarks, the tests) is installed.
# Installing writes only under the destination, never into the build tree.
include(GNUInstallDirs)

set(ZARDAVI_INSTALL_GAMESDIR games CACHE STRING
    "Where the zardavi program is installed, relative to the installation prefix")
# dpkg-buildpackage installs the copyright and the changelog itself.
option(ZARDAVI_INSTALL_DEBIAN_DOCS "Install the Debian copyright file and changelog" ON)
set(ZARDAVI_ICON_SIZES 16 22 24 32 48 64 72 96 128 256)

# The desktop entry's name, the AppStream id and the icon's name are one
# reverse-DNS name, which the program also gives Qt; read from its header so
# that the two cannot part.
file(STRINGS ${PROJECT_SOURCE_DIR}/windows/AppTitle.h _id_line REGEX "kDesktopFileName = \"[^\"]+\"")
string(REGEX REPLACE ".*kDesktopFileName = \"([^\"]+)\".*" "\\1" ZARDAVI_APPSTREAM_ID "${_id_line}")
if(NOT ZARDAVI_APPSTREAM_ID MATCHES "^[a-z]+\\.[A-Za-z0-9.]+$")
  message(FATAL_ERROR "no kDesktopFileName found in windows/AppTitle.h")
endif()

set(_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(_changelog ${PROJECT_SOURCE_DIR}/debian/changelog)
set(_made ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS zardavi RUNTIME DESTINATION ${ZARDAVI_INSTALL_GAMESDIR})

# The menu starts the game by its full path, which is known only when the
# installation prefix is (a package is installed under /usr whatever the build
# was configured with), so the entry is written at install time, straight to
# where it belongs.
install(CODE "
  set(ZARDAVI_EXEC \"${ZARDAVI_INSTALL_GAMESDIR}/zardavi\")
  if(NOT IS_ABSOLUTE \"\${ZARDAVI_EXEC}\")
    set(ZARDAVI_EXEC \"\${CMAKE_INSTALL_PREFIX}/\${ZARDAVI_EXEC}\")
  endif()
  set(ZARDAVI_APPSTREAM_ID \"${ZARDAVI_APPSTREAM_ID}\")
  set(_entry \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${ZARDAVI_APPSTREAM_ID}.desktop\")
  message(STATUS \"Installing: \$ENV{DESTDIR}\${_entry}\")
  configure_file(\"${_packaging}/zardavi.desktop.in\" \"\$ENV{DESTDIR}\${_entry}\" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${_entry}\")
")

# The replay files' type, by their name and their first line.
install(FILES ${_packaging}/zardavi-replay.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${ZARDAVI_APPSTREAM_ID}.xml)

foreach(size IN LISTS ZARDAVI_ICON_SIZES)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/zardavi-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${ZARDAVI_APPSTREAM_ID}.png)
endforeach()

# The AppStream releases come from the changelog: one for each upstream
# version, dated by its first Debian revision.
file(STRINGS ${_changelog} _changelog_lines REGEX "^(zardavi \\(| -- )")
set(ZARDAVI_RELEASES "")
set(_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
foreach(line IN LISTS _changelog_lines)
  if(line MATCHES "^zardavi \\(([^)-]+)(-[^)]*)?\\)")
    set(_version ${CMAKE_MATCH_1})
  elseif(line MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    list(FIND _months ${CMAKE_MATCH_2} _month)
    math(EXPR _month "${_month} + 1")
    if(_month LESS 10)
      set(_month 0${_month})
    endif()
    set(_day ${CMAKE_MATCH_1})
    if(_day LESS 10)
      set(_day 0${_day})
    endif()
    set(_release "    <release version=\"${_version}\" date=\"${CMAKE_MATCH_3}-${_month}-${_day}\"/>\n")
    # Newest first; a later Debian revision of the same version is left out.
    if(NOT ZARDAVI_RELEASES MATCHES "version=\"${_version}\"")
      string(APPEND ZARDAVI_RELEASES "${_release}")
    else()
      string(REGEX REPLACE "    <release version=\"${_version}\"[^\n]*\n" "${_release}" ZARDAVI_RELEASES "${ZARDAVI_RELEASES}")
    endif()
  endif()
endforeach()
string(STRIP "${ZARDAVI_RELEASES}" ZARDAVI_RELEASES)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_changelog} ${PROJECT_SOURCE_DIR}/windows/AppTitle.h)

configure_file(${_packaging}/zardavi.metainfo.xml.in ${_made}/${ZARDAVI_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${_made}/${ZARDAVI_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual pages, English and Hungarian, and the changelog are installed
# compressed, as Debian does, with no name or time in the gzip header so that
# the same sources make the same package.
configure_file(${_packaging}/zardavi.6.in ${_made}/zardavi.6 @ONLY)
configure_file(${_packaging}/zardavi.hu.6.in ${_made}/zardavi.hu.6 @ONLY)
configure_file(${_changelog} ${_made}/changelog.Debian COPYONLY)
foreach(name zardavi.6 zardavi.hu.6 changelog.Debian)
  add_custom_command(OUTPUT ${_made}/${name}.gz
    COMMAND gzip -9 -n -k -f ${_made}/${name}
    DEPENDS ${_made}/${name}
    VERBATIM)
  list(APPEND _compressed ${_made}/${name}.gz)
endforeach()
add_custom_target(zardavi_compressed_docs ALL DEPENDS ${_compressed})
install(FILES ${_made}/zardavi.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${_made}/zardavi.hu.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/hu/man6 RENAME zardavi.6.gz)
if(ZARDAVI_INSTALL_DEBIAN_DOCS)
  install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright ${_made}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
