#!/bin/bash
# Makes the Debian package of a build, alone in a fresh directory.
#   build_package.sh CPACK BUILD-DIR OUTPUT-DIR
set -euo pipefail
cpack=$1 build=$2 out=$3
rm -rf "$out"
mkdir -p "$out"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out"
ls "$out"/zardavi_*.deb
