#!/usr/bin/env bash
# The commands the documentation gives run as written: every sh block of README.md in a scratch copy of the source
# tree's samples with brondel-cli where the README names it, and every line of the EXAMPLES of brondel-cli(1) in a
# scratch copy of the sample game with brondel-cli on the PATH. A block marked as building or installing the whole
# project (an HTML comment on the line before it) is left out; every other block must pass.
# Run by ctest:  check-doc-commands.sh <brondel-cli> <scratch folder>
set -euo pipefail
cli=$1
work=$2
src=$(cd "$(dirname "$0")/.." && pwd)
case $cli in /*) ;; *) cli=$(pwd)/$cli ;; esac
rm -rf "$work"; mkdir -p "$work/home"
failures=0
fail() { echo "check-doc-commands: $*" >&2; failures=$((failures + 1)); }

# Runs the commands in the file $2 with bash -e in folder $1; names $3 when they fail. Git stops at the scratch
# folder, so that no block reaches the repository it lies in.
run_commands() {
  local folder=$1 file=$2 what=$3
  if ! (cd "$folder" && HOME=$work/home GIT_CEILING_DIRECTORIES=$work PATH=$(dirname "$cli"):$PATH \
      bash -e -o pipefail "$file") \
      >"$file.log" 2>&1; then
    fail "$what fails:"; sed 's/^/    /' "$file" >&2; echo "  its output:" >&2; sed 's/^/    /' "$file.log" >&2
  fi
}

# README.md: the sh blocks, each in a fresh copy.
blocks=0
awk -v out="$work/readme-block" '
  /^```sh$/ { if (prev ~ /not run by the documentation test/) skip = 1; else { n++; inside = 1; file = out "-" n ".sh"; printf "" > file }; prev = $0; next }
  /^```/ { inside = 0; skip = 0; prev = $0; next }
  inside { print >> file }
  { prev = $0 }' "$src/README.md"
for block in "$work"/readme-block-*.sh; do
  [ -f "$block" ] || continue
  blocks=$((blocks + 1))
  copy=${block%.sh}
  mkdir -p "$copy/build/release"
  cp -r "$src/samples" "$copy/samples"
  ln -s "$cli" "$copy/build/release/brondel-cli"
  run_commands "$copy" "$block" "README.md's sh block starting \"$(head -n 1 "$block")\""
done
[ $blocks -gt 0 ] || fail "no sh block found in README.md"

# brondel-cli(1): the lines of the EXAMPLES section's .nf blocks, together, in one copy of the sample game.
examples=$work/man-examples.sh
sed -n '/^\.SH EXAMPLES/,/^\.SH /p' "$src/man/brondel-cli.1" |
  sed -n '/^\.nf/,/^\.fi/{/^\.nf/d;/^\.fi/d;p}' | sed 's/\\-/-/g' >"$examples"
[ -s "$examples" ] || fail "no EXAMPLES lines found in man/brondel-cli.1"
mkdir -p "$work/man-sample"
cp "$src"/samples/* "$work/man-sample/"
run_commands "$work/man-sample" "$examples" "an EXAMPLES line of brondel-cli(1)"

if [ $failures -gt 0 ]; then
  echo "check-doc-commands: $failures failure(s)" >&2
  exit 1
fi
echo "check-doc-commands: $blocks README block(s) and $(wc -l <"$examples") EXAMPLES line(s) ran as written"
rm -rf "$work"
