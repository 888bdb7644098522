#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Brondel need.
# Runs as root, or through sudo; does nothing when everything is already there. Further packages a script needs
# (the fuzzing toolchain) may be named as arguments.
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config             # toolchain (g++ 12 brings the ASan and UBSan runtimes)
  libgtest-dev libgmock-dev libbenchmark-dev   # tests and benchmarks
  nlohmann-json3-dev                           # the JSON export
  qt6-base-dev libgl-dev libxkbcommon-dev      # the Qt 6 front end
  fonts-dejavu-core                            # a font for Qt to draw text with, also offscreen
  xvfb xauth                                   # xvfb-run, for starting the editor without a display
  desktop-file-utils                           # desktop-file-validate, for the installed menu entry
  locales                                      # locale sources, for the tests that write numbers under a comma locale
  chromium                                     # a headless browser, for the test that folds the DHTML report
)
packages+=("$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps: missing packages (${missing[*]}); run this as root or install sudo" >&2
    exit 1
  fi
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq </dev/null
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
