#!/usr/bin/env bash
# Takes the pictures of the README's tour from the real editor under Xvfb: opens the sample workspace from the
# first recent entry, expands the first army, selects a unit and copies it, so the marker shows it
# (docs/main-window.png), opens the unit's editor (docs/unit-editor.png), the Red Brigade's structure editor
# (docs/structure-editor.png) and Options > Armies summary (docs/structure-summary.png), and exits through Escape.
# Needs xvfb-run, xdotool, openbox (for the window frames) and ImageMagick's import.
# Usage: docs/take-screenshot.sh <folder of the built brondel>   (for example build/editor/qt)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# Captures the window whose title starts with $1, with its frame, into docs/$2.
shoot() {
  local win
  win=$(xdotool search --sync --onlyvisible --name "^$1" | head -1)
  sleep 0.5
  import -frame -window "$win" "$root/docs/$2"
}

drive() {
  openbox >/dev/null 2>&1 &
  sleep 1
  ./brondel &
  local pid=$!
  sleep 2
  xdotool search --sync --onlyvisible --name "Brondel" >/dev/null
  xdotool key alt+f; sleep 0.4
  xdotool key Up; sleep 0.3; xdotool key Return; sleep 0.8   # the first recent entry (Up wraps to it)
  xdotool key Return; sleep 0.8                              # "Do you want to load an existing workspace?" Yes
  xdotool key Return; sleep 1.2                              # Workspace Properties: Accept
  xdotool key asterisk; sleep 0.5                            # expand the first army
  for _ in 1 2 3 4 5 6 7 8 9; do xdotool key Down; done      # "2nd Foot"
  sleep 0.3
  xdotool key ctrl+c; sleep 0.5                              # mark it: "Marked item [Copy]"
  shoot "Brondel - Varnet Edition" main-window.png
  xdotool key alt+e; sleep 0.4; xdotool key p; sleep 1       # Edit > Properties
  shoot "Edit unit" unit-editor.png
  xdotool key Escape; sleep 0.6
  for _ in 1 2 3; do xdotool key Up; done                    # "Red Brigade"
  xdotool key alt+e; sleep 0.4; xdotool key p; sleep 1
  shoot "Edit structure" structure-editor.png
  xdotool key Escape; sleep 0.6
  xdotool key alt+o; sleep 0.4; xdotool key Return; sleep 1  # Options > Armies summary
  shoot "Structure summary" structure-summary.png
  xdotool key Escape; sleep 0.6
  xdotool key Escape; sleep 0.8
  xdotool key Return; sleep 1                                # "Do you want to quit?" Yes
  kill "$pid" 2>/dev/null || true
}

# Inside the virtual display the script runs itself again to drive the editor.
if [ "${1:-}" = "--inside" ]; then
  drive
  exit 0
fi
cd "${1:?give the folder of the built brondel}"
xvfb-run -a -s "-screen 0 1024x768x24" bash "$root/docs/take-screenshot.sh" --inside
echo "Wrote the pictures in $root/docs/"
