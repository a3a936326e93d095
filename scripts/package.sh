#!/usr/bin/env bash
# Builds the release preset and packs what it installs: a .deb and a .tar.gz in
# build/release/packages. The .deb's dependencies are worked out from the program's libraries.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh dpkg-dev file
scripts/build.sh
rm -rf build/release/packages
(cd build/release && cpack -G "DEB;TGZ" -B "$PWD/packages" >/dev/null)
rm -rf build/release/packages/_CPack_Packages
ls build/release/packages/*.deb build/release/packages/*.tar.gz
