# The build for the page, with Debian's emscripten (the web preset): the
# layers up to the game session, the mixer, and web/, the bridge the page's
# JavaScript calls. Nothing of Qt, the sound server or SDL is looked for.
#
# The session reports a failing handler by catching what it throws, so the
# exceptions are caught here as on the desktop (emscripten leaves them
# uncaught by default).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

add_subdirectory(text)
add_subdirectory(scene)
add_subdirectory(shell)
add_subdirectory(game)
add_subdirectory(sound)
add_subdirectory(pad)
add_subdirectory(web)
if(ZARDAVI_BUILD_TESTS)
  # zardavi-replay for node: the whole-games scripts played by the floors as
  # compiled for the page.
  add_subdirectory(tests/bed)
endif()
