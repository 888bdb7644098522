#!/usr/bin/env bash
# Runs the decision of scripts/run.sh (configure a fresh build folder, decide whether there is an editor to start)
# several times with the editor and once without it; every run must take the same branch.
# Run by ctest:  check-run-decision.sh <scratch folder> [runs]
set -euo pipefail
work=$1
runs=${2:-5}
script=$(cd "$(dirname "$0")" && pwd)/run.sh
rm -rf "$work"; mkdir -p "$work"

decide() { # folder expected-status expected-text [cmake options]
  local folder=$1 want=$2 text=$3 status=0 out
  out=$(BRONDEL_RUN_DIR=$folder BRONDEL_RUN_DECIDE_ONLY=1 BRONDEL_RUN_CMAKE_ARGS=${4:-} bash "$script" 2>&1) ||
    status=$?
  if [ "$status" != "$want" ] || [[ $out != *"$text"* ]]; then
    echo "run.sh on a fresh $folder: status $status (wanted $want), output:"
    echo "$out"
    return 1
  fi
}

for i in $(seq 1 "$runs"); do
  decide "$work/with-editor-$i" 0 "start $work/with-editor-$i/qt/brondel"
  rm -rf "$work/with-editor-$i"
done
decide "$work/without-editor" 1 "is not part of the build yet" -DBRONDEL_WITH_QT=OFF
rm -rf "$work"
echo "run.sh decided right on $runs fresh build folders with the editor and one without"
