#!/usr/bin/env bash
# Fuzzing campaign: builds the libFuzzer targets (clang, ASan + UBSan, core instrumented) in build/fuzz and runs
# each target for the given time on all cores (or -j N), seeded from its corpus in fuzz/corpus/, the samples and
# its regression inputs, then prints the runs, the coverage (libFuzzer's edges) and the crashes (crash, leak,
# timeout and out-of-memory reports) per target.
#   scripts/fuzz.sh [-t SECONDS] [-j JOBS] [-l MAX_LEN] [TARGET...]
#   TARGET: the name of a fuzz/Fuzz<TARGET>.cpp (Catalogue, Oob, Spreadsheet, ...); every one of them by default
# A target may be given as NAME:SECONDS to run it for its own time. A reproducer found goes to
# build/fuzz/artifacts/TARGET/; minimised (-minimize_crash=1), it belongs in tests/fixtures/fuzz-regressions/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

seconds=600
jobs=$(nproc)
max_len=512
while getopts "t:j:l:" opt; do
  case $opt in
    t) seconds=$OPTARG ;;
    j) jobs=$OPTARG ;;
    l) max_len=$OPTARG ;;
    *) echo "usage: $0 [-t SECONDS] [-j JOBS] [-l MAX_LEN] [TARGET[:SECONDS]...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/Fuzz*.cpp; do
    name=$(basename "$source" .cpp)
    name=${name#Fuzz}
    [ "$name" = Inputs ] || targets+=("$name")
  done
fi

bash scripts/install-deps.sh clang libclang-rt-14-dev   # clang 14 with libFuzzer and the sanitizer runtimes

build=$root/build/fuzz
CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRONDEL_LIBFUZZER=ON \
  -DBRONDEL_SANITIZE=ON -DBRONDEL_WITH_QT=OFF -DBRONDEL_WITH_BENCH=OFF >/dev/null
names=()
for t in "${targets[@]}"; do names+=("fuzz_${t%%:*}"); done
cmake --build "$build" -j "$jobs" --target "${names[@]}"

# The seeds of each target beside its corpus folder: the sample files of its own format.
seeds_of() {
  case $1 in
    Catalogue) echo samples/*.inf tests/fixtures/catalogue/* ;;
    # A target file and an order of battle (after an edit script) in one input: their corpora hold the sample so.
    CatalogueAndOob | Edit) ;;
    Oob | Templates) echo samples/*.oob tests/fixtures/oob/* ;;
    Workspace) echo samples/*.txt ;;
    Recent) echo tests/fixtures/recent.inf ;;
    GameData) echo samples/*.scn samples/*.btl samples/*.bte ;;
    Spreadsheet) echo tests/fixtures/varnet-export.csv ;;
  esac
}

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
summary=()
for spec in "${targets[@]}"; do
  name=${spec%%:*}
  time=$seconds
  [ "$spec" = "$name" ] || time=${spec#*:}
  lower=$(echo "$name" | tr 'A-Z' 'a-z')
  work=$build/campaign/$lower
  corpus=$build/corpus/$lower
  artifacts=$build/artifacts/$lower
  seeds=$work/seeds
  rm -rf "$work"; mkdir -p "$work" "$corpus" "$artifacts" "$seeds"
  cp $(seeds_of "$name") fuzz/corpus/$lower/* tests/fixtures/fuzz-regressions/$lower/* "$seeds"/ 2>/dev/null || true
  before=$(ls "$artifacts" | wc -l)
  echo "== $name: $time s on $jobs cores"
  (cd "$work" && "$build/fuzz/fuzz_$name" -jobs="$jobs" -workers="$jobs" -max_total_time="$time" \
    -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$corpus" "$seeds" >/dev/null 2>&1) || true
  # Each job writes its log; a job's runs are in its final "Done N runs" line (or its last status line when it
  # stopped on a crash), its coverage in the last "cov: N" of its status lines. The jobs share one corpus, so the
  # target's coverage is the largest of theirs.
  runs=0
  cov=0
  for log in "$work"/fuzz-*.log; do
    [ -e "$log" ] || continue
    n=$(grep -Eo '^Done [0-9]+ runs' "$log" | grep -Eo '[0-9]+' | tail -1 || true)
    [ -n "$n" ] || n=$(grep -Eo '^#[0-9]+' "$log" | tr -d '#' | tail -1 || true)
    runs=$((runs + ${n:-0}))
    c=$(grep -Eo 'cov: [0-9]+' "$log" | grep -Eo '[0-9]+' | tail -1 || true)
    [ "${c:-0}" -le "$cov" ] || cov=$c
  done
  after=$(ls "$artifacts" | wc -l)
  crashes=$((after - before))
  summary+=("$(printf '%-16s %12d runs %7d cov %4d crashes  (%s s, %s jobs)' "$name" "$runs" "$cov" "$crashes" "$time" "$jobs")")
  echo "${summary[-1]}"
done
echo "== summary"
printf '%s\n' "${summary[@]}"
