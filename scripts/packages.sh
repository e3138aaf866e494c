# What the game needs from Debian, and a way to install only what is missing.
# Sourced by scripts/play and scripts/test.

# To build and run the game. The fonts are made from Debian's and embedded
# into the program when it is built. The tests read the committed JPEG with
# a second decoder, TurboJPEG, as a check on the game's own.
BUILD_PACKAGES="cmake g++ make pkg-config qt6-base-dev libjpeg62-turbo-dev libpng-dev libxcb1-dev libfontconfig-dev
  libturbojpeg0-dev libgtest-dev fonts-dejavu-extra fonts-liberation2 fonts-linuxlibertine python3-fonttools"
# To run the tests as well: a private X server, a window manager, input and
# screenshots; making the Debian package and checking it with Debian's tools;
# a fresh Debian to install it in.
TEST_PACKAGES="xvfb xauth openbox xdotool imagemagick x11-utils valgrind
  dpkg-dev lintian desktop-file-utils appstream man-db groff-base mandoc debootstrap"

install_missing() {
    local missing="" package
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$' ||
            missing="$missing $package"
    done
    [ -z "$missing" ] && return 0
    echo "Installing from Debian:$missing"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
}
