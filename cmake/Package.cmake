# A quick local Debian package, made by CPack from what cmake/Install.cmake
# installs from this build:
#   cpack -G DEB --config <build>/CPackConfig.cmake     (or: cmake --build <build> --target package)
# The package to ship is built from debian/ by dpkg-buildpackage, with
# Debian's hardening flags and a -dbgsym package; both install the same files.
# This one is the upstream version, with no Debian revision.
set(ZARDAVI_MAINTAINER "The Zardavi developers <zardavi@example.org>" CACHE STRING
    "Maintainer field of the Debian package: a name and a mail address")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zardavi)
set(CPACK_PACKAGE_VENDOR "The Zardavi developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade game: defend the city at night against enemy planes")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/packaging/description)
set(CPACK_PACKAGE_CONTACT "${ZARDAVI_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debian ships programs stripped; dpkg-shlibdeps also expects them so.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZARDAVI_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://zardavi.github.io/)
# The libraries the program links come from dpkg-shlibdeps. The one Qt plugin
# it loads at run time, the xcb platform, ships inside libqt6gui6 on Debian 12
# (qt6-qpa-plugins holds only others: vnc, touch screens), so nothing needs
# adding by hand; the apt install test proves it on a fresh system.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL is loaded only once a gamepad is plugged in: dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libsdl2-2.0-0)
# On a Wayland desktop the game runs natively through Qt's Wayland plugin,
# and through XWayland without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
