#!/usr/bin/env bash
# Builds the editor (target brondel) and starts it from its build folder, where the build has staged the sample
# game into DATA/ (see scripts/stage-data.cmake): File > Load, or the first recent entry of the File menu, opens
# the sample workspace. Without a display the editor runs under xvfb-run, invisibly.
# Arguments are handed to the editor.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

dir=build/editor
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRONDEL_WITH_BENCH=OFF >/dev/null

if ! cmake --build "$dir" --target help | grep -q '^brondel:'; then
  cmake --build "$dir" -j "$(nproc)"
  echo
  echo "The editor (target brondel, built from qt/) is not part of the build yet, so there is nothing to start."
  echo "Built in $dir:"
  find "$dir" -type f -perm -u+x ! -path '*/CMakeFiles/*' ! -name '*.sh' -printf '  %P\n' | sort
  exit 1
fi

cmake --build "$dir" -j "$(nproc)" --target brondel
exe=$(find "$(pwd)/$dir" -type f -name brondel -perm -u+x ! -path '*/CMakeFiles/*' | head -n 1)
if [ -z "$exe" ]; then
  echo "run.sh: the build made no brondel executable" >&2
  exit 1
fi
cd "$(dirname "$exe")"
echo "Starting $exe (sample game in $(pwd)/DATA)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No DISPLAY is set: starting the editor under xvfb-run, so its window is not visible."
  exec xvfb-run -a ./brondel "$@"
fi
exec ./brondel "$@"
