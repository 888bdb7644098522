#!/usr/bin/env bash
# The programs on Windows: cross-builds brondel-cli.exe, the Win32 editor brondel.exe and the suites (tests/core,
# tests/app, tests/cli, tests/win32) with Debian's MinGW-w64 toolchain into build/windows, runs the toolkit-free
# suites and brondel-cli.exe under Wine without a display and the Win32 suite on a virtual display (Xvfb), checks
# that brondel-cli.exe writes the same bytes as the Linux build's brondel-cli on the sample and on generated files,
# that brondel.exe needs no DLL beyond the system's, and leaves build/windows/brondel-cli-<version>-windows-x64.zip
# (both programs).
# Usage: scripts/windows.sh [Linux build folder holding brondel-cli, default build/release]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
linux=${1:-build/release}
case $linux in /*) ;; *) linux=$root/$linux ;; esac
dir=$root/build/windows

bash scripts/install-deps.sh g++-mingw-w64-x86-64-posix wine64 googletest xvfb xauth
[ -x "$linux/brondel-cli" ] || { echo "windows.sh: no $linux/brondel-cli to compare with; build it first" >&2; exit 1; }

echo "== cross build (MinGW-w64) in $dir =="
cmake -S . -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/packaging/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DBRONDEL_WITH_QT=OFF -DBRONDEL_WITH_BENCH=OFF -DBRONDEL_GTEST_SOURCE=/usr/src/googletest \
  -DBRONDEL_TEST_PATH_PREFIX=Z: >/dev/null
cmake --build "$dir" -j "$(nproc)" --target brondel-cli brondel core_tests app_tests cli_tests win32_tests \
  brondel-cli-zip

# A Wine of this build's own, headless and quiet, that makes no menu entries in the home; its server is ended
# when the script ends.
export WINEPREFIX=$dir/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=" WINEARCH=win64
unset DISPLAY WAYLAND_DISPLAY
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
[ -x "$wine" ] || wine=/usr/lib/wine/wine64
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
trap '"$wineserver" -k 2>/dev/null || true' EXIT
mkdir -p "$WINEPREFIX"
timeout 600 "$wine" wineboot --init >/dev/null 2>&1 || true
"$wineserver" -w

status=0
echo "== the suites under Wine =="
for suite in core_tests app_tests cli_tests; do
  log=$dir/$suite.log
  rc=0
  timeout 1200 "$wine" "$dir/tests/$suite.exe" --gtest_brief=1 >"$log" 2>&1 || rc=$?
  summary=$(grep -E '^\[  (PASSED|SKIPPED|FAILED) +\] [0-9]+ tests?' "$log" | tr '\n' ' ' || true)
  echo "$suite.exe: exit $rc; ${summary:-no summary}"
  if [ "$rc" -ne 0 ] || [[ $summary != *PASSED* ]]; then
    grep -E '^\[  FAILED  \]' "$log" || tail -n 40 "$log"
    status=1
  fi
done

# The Win32 suite makes windows, which Wine draws through X: on a virtual display of its own. Wine's desktop
# process, started headless above, is ended first so that the next one takes the display.
echo "== the Win32 suite under Wine on Xvfb =="
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w 2>/dev/null || true
log=$dir/win32_tests.log
# A second try only when the suite never reported (the display did not come up); a failed test is not retried.
for attempt in 1 2; do
  rc=0
  timeout 600 xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    "$wine" "$dir/tests/win32_tests.exe" --gtest_brief=1 >"$log" 2>&1 || rc=$?
  "$wineserver" -k 2>/dev/null || true
  summary=$(grep -E '^\[  (PASSED|SKIPPED|FAILED) +\] [0-9]+ tests?' "$log" | tr '\n' ' ' || true)
  [ -n "$summary" ] && break
  echo "win32_tests.exe gave no summary (attempt $attempt)"
done
echo "win32_tests.exe: exit $rc; ${summary:-no summary}"
if [ "$rc" -ne 0 ] || [[ $summary != *PASSED* ]]; then
  grep -E '^\[  FAILED  \]' "$log" || tail -n 40 "$log"
  status=1
fi

# One self-contained program: only the system's own DLLs.
dlls=$(x86_64-w64-mingw32-objdump -p "$dir/win32/brondel.exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
for dll in $dlls; do
  case $dll in
    advapi32.dll | comctl32.dll | comdlg32.dll | gdi32.dll | kernel32.dll | msvcrt.dll | shell32.dll | user32.dll) ;;
    *) echo "brondel.exe needs $dll, which Windows does not have"; status=1 ;;
  esac
done
echo "brondel.exe uses:" $dlls
# Visual styles and per-monitor DPI come from the manifest compiled in.
if ! grep -q 'PerMonitorV2' "$dir/win32/brondel.exe" || ! grep -q 'Microsoft.Windows.Common-Controls' "$dir/win32/brondel.exe"; then
  echo "brondel.exe has no manifest for common controls 6 and per-monitor DPI"
  status=1
fi

echo "== brondel-cli.exe against the Linux build's brondel-cli =="
work=$dir/compare
rm -rf "$work"; mkdir -p "$work"
cp samples/* "$work/"
cd "$work"
# Generated orders of battle: line ends of Windows, a larger file, names in Windows-1252, overlong and unknown
# lines, and a last line without its line end.
sed 's/$/\r/' varnet.oob >crlf.oob
{ head -n 1 varnet.oob; for _ in $(seq 1 300); do tail -n +2 varnet.oob; done; } >large.oob
{
  cat varnet.oob
  printf 'A Arm\xe9e du Nord \x93Sorrow\x94\n\tBegin\n'
  printf '\tL 4 5 0 %s\n' "$(printf 'Marshal%.0s' $(seq 1 40))"
  printf '\tZ 1 2 3 no such key\n\tEnd\n'
  printf 'A Last Army'
} >odd.oob

runs=()
for oob in varnet.oob crlf.oob large.oob odd.oob; do
  base=${oob%.oob}
  runs+=("check --target varnet.inf --oob $oob"
         "deploy --target varnet.inf --oob $oob $base-deploy.oob"
         "report html --costs --images --target varnet.inf --oob $oob $base.html"
         "report dhtml --costs --images --target varnet.inf --oob $oob $base-d.html"
         "report leader --target varnet.inf --oob $oob $base-leader.txt"
         "report cost --target varnet.inf --oob $oob $base-cost.txt"
         "report key --target varnet.inf --oob $oob $base-key.txt"
         "check --unit-class cavalry --save-target $base-target.inf --target varnet.inf --oob $oob")
done
runs+=("check --workspace varnet.txt"
       "getdata --workspace varnet.txt sorrow-hills.scn after.oob"
       "getdata --not-found zero --empty-structures skip --workspace varnet.txt sorrow-hills.scn after-zero.oob"
       "check --workspace missing.txt"
       "report nonsense --workspace varnet.txt out.txt")
compared=0
for args in "${runs[@]}"; do
  read -r -a words <<<"$args"
  for side in linux windows; do
    rm -rf "$side" && mkdir "$side"
    rc=0
    if [ $side = linux ]; then
      "$linux/brondel-cli" "${words[@]}" >"$side/stdout" 2>"$side/stderr" || rc=$?
    else
      timeout 300 "$wine" "$dir/brondel-cli.exe" "${words[@]}" >"$side/stdout" 2>"$side/stderr" || rc=$?
    fi
    echo "$rc" >"$side/status"
    # The files the run wrote (the last word when it names a file that exists now).
    last=${words[${#words[@]}-1]}
    for f in "$last" "${words[@]}"; do
      case $f in *-deploy.oob | *.html | *-leader.txt | *-cost.txt | *-key.txt | *-target.inf | after*.oob)
        [ -f "$f" ] && mv "$f" "$side/" ;;
      esac
    done
  done
  if ! diff -r linux windows >/dev/null; then
    echo "differs: brondel-cli $args"
    diff -r linux windows | head -n 20 || true
    status=1
  fi
  compared=$((compared + 1))
done
echo "$compared runs compared: status, standard output, standard error and every file written"
cd "$root"
ls -l "$dir"/brondel-cli-*-windows-x64.zip | awk '{print "zip:", $NF, $5, "bytes"}'
exit $status
