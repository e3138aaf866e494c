# What the game needs from Debian, and a way to install only what is missing.
# Sourced by scripts/play, scripts/test and bench/run. Every outside program
# the project's scripts and tests call comes from a package named here (or
# from Debian's essential and required set); the test tree.packages checks it.

# To build and run the game (libpulse for the sound server). The fonts are made from Debian's and embedded
# into the program when it is built, by a Python program. The tests read the
# committed JPEG with a second decoder, TurboJPEG, as a check on the game's own.
# SDL's headers build the gamepad; the game loads the library itself once a
# pad is plugged in. Natively on Wayland the game window's frames are its
# own (libwayland-dev), on the surface Qt's native interface gives
# (qt6-base-private-dev: Qt 6.4 has no public way to it). Qt's lrelease
# compiles the translations into the program (and lupdate, beside it, keeps
# them in step with the code).
BUILD_PACKAGES="cmake g++ make pkg-config qt6-base-dev qt6-l10n-tools libjpeg62-turbo-dev libpng-dev libxcb1-dev libfontconfig-dev libpulse-dev libsdl2-dev
  libwayland-dev qt6-base-private-dev libturbojpeg0-dev libgtest-dev fonts-dejavu-extra fonts-liberation2 fonts-linuxlibertine python3 python3-fonttools"
# To build the page (scripts/play --web): emscripten compiles the game to
# WebAssembly, Python makes the fonts and the texts, and serves the folder.
WEB_PACKAGES="cmake make python3 python3-fonttools fonts-dejavu-extra fonts-liberation2 fonts-linuxlibertine emscripten"
# To run the tests as well: a private X server, a window manager, input and
# screenshots; building the Debian package with debhelper (dpkg-buildpackage
# refuses to start without build-essential) and checking it with
# Debian's tools (hardening-check is in devscripts, the copyright file's
# parser in python3-debian, readelf in binutils); a fresh Debian to install
# it in, and git to put the source there. The sound test runs its own
# PulseAudio server, records it with parec and measures with sox. The
# Wayland tests run a headless sway (with XWayland, for the game through
# X11 beside it), type with wtype, take screenshots with grim, and need Qt's
# Wayland plugin for the game to run on Wayland at all. The replay reader's
# fuzz test is built with clang, whose libFuzzer runtime (and sanitizers')
# is in libclang-rt-14-dev. The replay test reads a kept replay's type as a
# file manager does: update-mime-database from shared-mime-info, gio from
# libglib2.0-bin. The page's tests build it with emscripten (which brings
# node), play the whole-games scripts through it under node, and drive it in
# Debian's headless Chromium over the DevTools protocol.
TEST_PACKAGES="xvfb xauth openbox xdotool imagemagick x11-utils x11-apps valgrind pulseaudio pulseaudio-utils sox
  dpkg-dev build-essential debhelper lintian devscripts python3-debian binutils desktop-file-utils appstream
  man-db groff-base mandoc debootstrap git sway xwayland wtype grim qt6-wayland clang libclang-rt-14-dev
  shared-mime-info libglib2.0-bin emscripten chromium"
# bench/run: a private X server and input, and the peer game it compares the
# game with. scripts/test installs these too, so that the check of the lists
# sees what the benchmark calls. The DAMAGE headers build its outside
# start-up probe; the sound rows start a sound server of their own. The
# Wayland rows run the game on a headless sway, natively (Qt's Wayland
# plugin) and through XWayland, and type with wtype. The same rows, from
# outside and without keys, on weston's and mutter's headless outputs
# (mutter with a session bus of its own, from dbus-daemon), and on KWin's
# virtual one where it can run. The page's rows (bench/web/run) build it
# with emscripten and measure it in Debian's headless Chromium under node.
BENCH_PACKAGES="xvfb xauth xdotool x11-utils xgalaga++ libxcb-damage0-dev pulseaudio pulseaudio-utils
  sway xwayland wtype qt6-wayland weston mutter kwin-wayland dbus-daemon emscripten chromium"

install_missing() {
    local missing="" package
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$' ||
            missing="$missing $package"
    done
    [ -z "$missing" ] && return 0
    echo "Installing from Debian:$missing"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || {
            echo "Installing$missing needs root: run this as root, or install sudo" >&2
            return 1
        }
        sudo=sudo
    fi
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
}
