#!/usr/bin/env bash
# Builds the editor (target brondel) and the command-line companion (brondel-cli) and starts the editor from its
# build folder, where the build has staged the sample game into DATA/ (see scripts/stage-data.cmake): File > Load,
# or the first recent entry of the File menu, opens the sample workspace. Without a display the editor runs under
# xvfb-run, invisibly. Arguments are handed to the editor.
#
# For the test suite: BRONDEL_RUN_DIR names the build folder (default build/editor), BRONDEL_RUN_CMAKE_ARGS adds
# configure options, and BRONDEL_RUN_DECIDE_ONLY=1 stops after deciding, printing what would be built and started
# (status 0) or that there is no editor to start (status 1), without building.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

dir=${BRONDEL_RUN_DIR:-build/editor}
case $dir in /*) ;; *) dir=$(pwd)/$dir ;; esac
read -r -a extra <<<"${BRONDEL_RUN_CMAKE_ARGS:-}"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRONDEL_WITH_BENCH=OFF "${extra[@]}" >/dev/null

# The whole target list is taken first and searched afterwards: a search that stops reading at its first match
# would kill the listing mid-way, and its failure would decide the branch.
targets=$'\n'$(cmake --build "$dir" --target help)$'\n'
has_target() { [[ $targets == *$'\n'"$1: "* ]]; }

if ! has_target brondel; then
  echo "The editor (target brondel, built from qt/) is not part of the build yet, so there is nothing to start."
  [ "${BRONDEL_RUN_DECIDE_ONLY:-}" = 1 ] && exit 1
  cmake --build "$dir" -j "$(nproc)"
  echo "Built in $dir:"
  find "$dir" -type f -perm -u+x ! -path '*/CMakeFiles/*' ! -name '*.sh' -printf '  %P\n' | sort
  exit 1
fi

exe=$dir/qt/brondel
if [ "${BRONDEL_RUN_DECIDE_ONLY:-}" = 1 ]; then
  echo "would build brondel and brondel-cli in $dir and start $exe"
  exit 0
fi

cmake --build "$dir" -j "$(nproc)" --target brondel brondel-cli
if [ ! -x "$exe" ]; then
  echo "run.sh: the build made no editor at $exe" >&2
  exit 1
fi
cd "$(dirname "$exe")"
echo "Starting $exe (sample game in $(pwd)/DATA; the command-line companion is $dir/brondel-cli)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No DISPLAY is set: starting the editor under xvfb-run, so its window is not visible."
  exec xvfb-run -a ./brondel "$@"
fi
exec ./brondel "$@"
