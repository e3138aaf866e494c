# The page offline and installed: the game's icons for its manifest
# (web/page/manifest.webmanifest), and the service worker made last, from
# every file of the folder (web/offline.py), so that its list and hash are
# this build's. Included by web/CMakeLists.txt, after the folder's own steps.
file(GLOB icons CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/icons/*.png)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/icons.stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${site}/icons
  COMMAND ${CMAKE_COMMAND} -E copy ${icons} ${site}/icons
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_CURRENT_BINARY_DIR}/icons.stamp
  DEPENDS ${icons}
  COMMENT "Putting the page's icons in its folder" VERBATIM)
add_custom_command(OUTPUT ${site}/sw.js
  COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_CURRENT_SOURCE_DIR}/offline.py ${CMAKE_CURRENT_SOURCE_DIR}/offline/sw.js ${site}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/offline.py ${CMAKE_CURRENT_SOURCE_DIR}/offline/sw.js
          ${site}/early.js ${CMAKE_CURRENT_BINARY_DIR}/site.stamp ${CMAKE_CURRENT_BINARY_DIR}/icons.stamp zardavi-page
  COMMENT "Making the page's service worker from its files" VERBATIM)
