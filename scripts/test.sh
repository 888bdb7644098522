#!/usr/bin/env bash
# Builds Brondel three times and runs the whole test suite on each build:
#   build/release   the normal build (with the benchmarks, which are built but not run here), the Debian package
#                   among its tests
#   build/sanitize  AddressSanitizer + UndefinedBehaviorSanitizer, leak detection on; any report fails the run
#   build/windows   brondel-cli.exe and the toolkit-free suites for Windows, run under Wine (scripts/windows.sh)
# Installs the Debian packages it needs first (as root, or through sudo).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

# What the run did not do, and how long each phase took, are printed at its end, also when it fails.
skipped=()
phase_times=()
note_skipped() {
  local names
  names=$(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' "$1/ctest.log" | paste -sd ' ' -)
  [ -z "$names" ] || skipped+=("$1: $names")
}
phase() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  phase_times+=("$name $((SECONDS - start)) s")
}
scratch=
summary() {
  local status=$?
  [ -z "$scratch" ] || rm -rf "$scratch"
  if [ ${#skipped[@]} -gt 0 ]; then
    echo "== skipped (tests that cannot prove their point here, for example as root) =="
    printf '%s\n' "${skipped[@]}"
  fi
  echo "== time per phase =="
  printf '%s\n' "${phase_times[@]}" "total $SECONDS s"
  exit $status
}
trap summary EXIT

SECONDS=0
phase install-deps bash scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# Every program the run starts (compilers, tests, the browser, Qt, Wine) gets a home, XDG folders and a temporary
# folder of the run's own, so that the run writes nothing into the user's home or the shared temporary folder; at
# the end the run fails when its temporary folder, or the user's, holds anything new. It lies in the temporary
# folder, as paths of sockets (the browser's) must be short, and goes when the run ends.
user_home=$HOME
user_tmp=${TMPDIR:-/tmp}
scratch=$(mktemp -d "$user_tmp/brondel-run.XXXXXX")
mkdir -p "$scratch"/{home,tmp,config,cache,data,state,runtime}
# Tests run as root hand some of their files to another user, who must reach them.
chmod 755 "$scratch"
chmod 700 "$scratch/runtime"
user_files() {
  find "$user_home" -maxdepth 3 \( -path "$root" -o -path "$root/*" -o -path "$scratch" \) -prune -o -print 2>/dev/null | sort
  # Other runs' scratch folders (brondel-run.*) go when those runs end.
  find "$user_tmp" -mindepth 1 -maxdepth 1 -name 'brondel*' ! -name 'brondel-run.*' -print 2>/dev/null | sort
}
user_files >"$scratch/user-files-before"
export HOME=$scratch/home TMPDIR=$scratch/tmp TMP=$scratch/tmp TEMP=$scratch/tmp \
  XDG_CONFIG_HOME=$scratch/config XDG_CACHE_HOME=$scratch/cache XDG_DATA_HOME=$scratch/data \
  XDG_STATE_HOME=$scratch/state XDG_RUNTIME_DIR=$scratch/runtime
check_left_behind() {
  local status=0 new
  new=$(user_files | comm -13 "$scratch/user-files-before" - || true)
  if [ -n "$new" ]; then
    echo "== the run wrote into the user's home or temporary folder =="; echo "$new"; status=1
  fi
  new=$(find "$scratch/tmp" -mindepth 1 -maxdepth 1 -print)
  if [ -n "$new" ]; then
    echo "== the tests left files in their temporary folder =="; echo "$new"; status=1
  fi
  return $status
}

asan_options=detect_leaks=1:halt_on_error=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1
ubsan_options=print_stacktrace=1:halt_on_error=1

run_suite() {
  local dir=$1; shift
  # Chained, so that a failed step stops the suite also where the caller tests its status.
  # A hung test must not use up the CI's time; a build without tests is a broken build.
  cmake -S . -B "$dir" -G Ninja "$@" &&
    cmake --build "$dir" -j "$jobs" &&
    {
      local rc=0
      ctest --test-dir "$dir" --output-on-failure --no-tests=error --timeout 300 -j "$jobs" | tee "$dir/ctest.log" ||
        rc=$?
      note_skipped "$dir"
      return $rc
    }
}

# Sanitizer reports go to files as well, so that one from a program a test starts (whose exit status the test
# might not look at) still fails the run.
run_sanitized_suite() {
  local dir=$1; shift
  local logs=$root/$dir/sanitizer-reports
  rm -rf "$logs"; mkdir -p "$logs"
  local status=0
  export ASAN_OPTIONS=$asan_options:log_path=$logs/asan UBSAN_OPTIONS=$ubsan_options:log_path=$logs/ubsan
  run_suite "$dir" "$@" || status=$?
  if [ -n "$(ls -A "$logs")" ]; then
    echo "== sanitizer reports =="
    for f in "$logs"/*; do echo "--- $(basename "$f")"; cat "$f"; done
    status=1
  fi
  return $status
}

echo "== normal build =="
phase release run_suite build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo

echo "== sanitizer build (ASan + UBSan) =="
phase sanitize run_sanitized_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DBRONDEL_SANITIZE=ON -DBRONDEL_WITH_BENCH=OFF

echo "== Windows build of brondel-cli and the toolkit-free suites, under Wine =="
# Wine leaves its server's socket folder in the temporary folder after the server ends: it gets one apart.
mkdir -p "$scratch/wine-tmp"
phase windows env TMPDIR="$scratch/wine-tmp" TMP="$scratch/wine-tmp" TEMP="$scratch/wine-tmp" \
  bash scripts/windows.sh build/release

check_left_behind
