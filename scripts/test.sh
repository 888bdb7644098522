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

bash scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
asan_options=detect_leaks=1:halt_on_error=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1
ubsan_options=print_stacktrace=1:halt_on_error=1

run_suite() {
  local dir=$1; shift
  # Chained, so that a failed step stops the suite also where the caller tests its status.
  # A hung test must not use up the CI's time; a build without tests is a broken build.
  cmake -S . -B "$dir" -G Ninja "$@" &&
    cmake --build "$dir" -j "$jobs" &&
    ctest --test-dir "$dir" --output-on-failure --no-tests=error --timeout 300 -j "$jobs"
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
run_suite build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo

echo "== sanitizer build (ASan + UBSan) =="
run_sanitized_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DBRONDEL_SANITIZE=ON -DBRONDEL_WITH_BENCH=OFF

echo "== Windows build of brondel-cli and the toolkit-free suites, under Wine =="
bash scripts/windows.sh build/release
