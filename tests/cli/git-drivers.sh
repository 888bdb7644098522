#!/usr/bin/env bash
# The README's version control lines, run in a scratch repository: git diff shows the tree's change, and a merge
# of a branch that changes a strength with one that renames a unit is clean and gives the expected file.
# Run by ctest:  git-drivers.sh <brondel-cli> <source folder>
set -euo pipefail
cli=$1
src=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin"
ln -s "$(cd "$(dirname "$cli")" && pwd)/$(basename "$cli")" "$scratch/bin/brondel-cli"
export PATH="$scratch/bin:$PATH" HOME=$scratch GIT_CONFIG_NOSYSTEM=1
fail() { echo "git-drivers: $*" >&2; exit 1; }

# The lines of the README's fenced block that follows "For git, name the driver".
lines=$(awk '/^For git, name the driver/ { found = 1 } found && /^```sh/ { inside = 1; next }
             inside && /^```/ { exit } inside { print }' "$src/README.md")
[[ $lines == *".gitattributes"* && $lines == *"merge.brondel.driver"* ]] || fail "no git lines in README.md"

cd "$scratch"
git init -q -b main repo
cd repo
git config user.email test@example.org
git config user.name Test
cp "$src/samples/varnet.inf" "$src/samples/varnet.oob" .
eval "$lines"
git add .gitattributes varnet.inf varnet.oob
git commit -qm base

git checkout -q -b strength
sed -i 's/U 8 5 LI RF 1 0 2 2nd Foot/U 6 5 LI RF 1 0 2 2nd Foot/' varnet.oob
shown=$(git diff)
[ "$shown" = "changed First Army of Aldmark > I Corps > 1st Division > Red Brigade > 2nd Foot: strength 8 -> 6" ] ||
  fail "git diff shows: $shown"
git commit -qam strength

git checkout -q -b rename main
sed -i 's/Grey Rifles/Grey Jaegers/' varnet.oob
git commit -qam rename

git checkout -q strength
git merge -q --no-edit rename || fail "the merge is not clean"
expected=$(sed 's/U 8 5 LI RF 1 0 2 2nd Foot/U 6 5 LI RF 1 0 2 2nd Foot/; s/Grey Rifles/Grey Jaegers/' \
  "$src/samples/varnet.oob")
[ "$(cat varnet.oob)" = "$expected" ] || fail "the merged file is not the expected one: $(diff <(echo "$expected") varnet.oob)"
# The same lines by git's own text merge would also be clean; a change of one field two ways is not.
git checkout -q -b other main
sed -i 's/U 8 5 LI RF 1 0 2 2nd Foot/U 9 5 LI RF 1 0 2 2nd Foot/' varnet.oob
git commit -qam other
if git merge -q --no-edit strength >/dev/null 2>&1; then fail "a conflict merged cleanly"; fi
grep -q "U 9 5 LI RF 1 0 2 2nd Foot" varnet.oob || fail "the conflict did not keep ours"
echo "git-drivers: git diff and git merge use brondel-cli"
