#!/usr/bin/env bash
# Makes the Debian package brondel_<version>_amd64.deb of a build (the editor and brondel-cli in /usr/bin, the
# sample game in /usr/share/brondel/, the icon, menu entry, manual pages and completion) and runs lintian on it.
# Usage: scripts/package.sh [build folder, default build/release] [output folder, default <build>/package]
# The build folder is built first (configured as the normal build when it does not exist yet), except with
# BRONDEL_PACKAGE_BUILT=1 (the test suite's package test, which runs on a finished build).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
out=${2:-$build/package}

bash scripts/install-deps.sh
if [ "${BRONDEL_PACKAGE_BUILT:-}" != 1 ]; then
  [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$build" -j "$(nproc)"
fi
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out"
rm -rf "$out/_CPack_Packages"
deb=$(ls "$out"/brondel_*_amd64.deb)
echo "Package: $deb"
# lintian's notes on running as root are not about the package. It leaves a cache file in its temporary folder,
# so it gets one of its own.
lintian_tmp=$(mktemp -d)
TMPDIR=$lintian_tmp lintian --tag-display-limit 0 "$deb" 2> >(grep -v "root privileges" >&2)
rm -rf "$lintian_tmp"
echo "lintian: no errors"
