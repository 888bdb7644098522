#!/usr/bin/env bash
# Builds the Debian package of a build, checks its contents, its dependencies and lintian's verdict, unpacks it
# into a scratch root and runs what it installed there: the editor's first start with an empty home (offscreen),
# the sample opening from its recent list (tests/qt InstalledEditorTest over the unpacked tree) and brondel-cli
# on the installed sample, whose output must match the build's own.
# Run by ctest:  check-package.sh <build folder> <scratch folder> <InstalledEditorTest executable or "">
set -euo pipefail
build=$1
work=$2
qt_test=${3:-}
src=$(cd "$(dirname "$0")/.." && pwd)
rm -rf "$work"; mkdir -p "$work"
fail() { echo "check-package: $*" >&2; exit 1; }

BRONDEL_PACKAGE_BUILT=1 bash "$src/scripts/package.sh" "$build" "$work/deb" >"$work/package.log" 2>&1 || { cat "$work/package.log"; fail "package.sh failed"; }
deb=$work/deb/brondel_$(sed -n 's/^set(brondel_version \(.*\))$/\1/p' "$src/packaging/Install.cmake")_amd64.deb
[ -f "$deb" ] || fail "no $deb"
grep -q "^E: " "$work/package.log" && { cat "$work/package.log"; fail "lintian reports errors"; }

# The contents, and dependencies on the Qt 6 runtime computed from the programs.
contents=$(dpkg-deb -c "$deb")
for f in usr/bin/brondel usr/bin/brondel-cli usr/share/brondel/varnet.txt usr/share/brondel/varnet.inf \
         usr/share/brondel/varnet.oob usr/share/brondel/recent.inf usr/share/applications/brondel.desktop \
         usr/share/icons/hicolor/32x32/apps/brondel.png usr/share/man/man1/brondel.1.gz \
         usr/share/man/man1/brondel-cli.1.gz usr/share/bash-completion/completions/brondel-cli \
         usr/share/doc/brondel/copyright usr/share/doc/brondel/changelog.gz; do
  [[ $contents == *" ./$f"$'\n'* || $contents == *" ./$f" ]] || fail "the package lacks /$f"
done
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
  [[ $depends == *"$lib "* || $depends == *"$lib," || $depends == *"$lib" ]] || fail "Depends lacks $lib: $depends"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
bin=$root/usr/bin

# The editor's first start with an empty home fills the user's data folder from the installed sample.
home=$work/home
mkdir -p "$home"
data=$home/.local/share/brondel/DATA
env -u XDG_DATA_HOME HOME="$home" QT_QPA_PLATFORM=offscreen "$bin/brondel" >"$work/editor.log" 2>&1 &
editor=$!
for _ in $(seq 1 600); do
  [ -f "$data/recent.inf" ] && break
  kill -0 "$editor" 2>/dev/null || break
  sleep 0.1
done
sleep 1
alive=0
kill -0 "$editor" 2>/dev/null && alive=1
kill "$editor" 2>/dev/null || true
wait "$editor" 2>/dev/null || true
[ $alive = 1 ] || { cat "$work/editor.log"; fail "the installed editor did not keep running"; }
[ -f "$data/recent.inf" ] || fail "the installed editor did not fill $data"
for f in "$root"/usr/share/brondel/*; do
  cmp -s "$f" "$data/$(basename "$f")" || fail "$data/$(basename "$f") differs from the installed sample"
done
[ "$("$bin/brondel" --version)" = "$("$build/qt/brondel" --version)" ] || fail "brondel --version differs"

# The sample opens from the recent list of an installed editor's first start.
if [ -n "$qt_test" ]; then
  BRONDEL_INSTALLED_PREFIX=$root/usr QT_QPA_PLATFORM=offscreen "$qt_test" >"$work/qt.log" 2>&1 ||
    { cat "$work/qt.log"; fail "InstalledEditorTest failed on the unpacked package"; }
fi

# The installed brondel-cli on the copied sample gives what the build's gives on the samples.
first=$(head -n 1 "$data/recent.inf")
workspace=${first#*|}; workspace=${workspace%%|*}
[ "$workspace" = DATA/varnet.txt ] || fail "recent.inf names $workspace"
(cd "$home/.local/share/brondel" && "$bin/brondel-cli" check --workspace "$workspace") >"$work/check.txt" 2>"$work/check.err" ||
  fail "installed brondel-cli check failed: $(cat "$work/check.err")"
"$build/brondel-cli" check --workspace "$src/samples/varnet.txt" >"$work/check-build.txt" 2>/dev/null
[ -s "$work/check.err" ] && fail "warnings on the installed sample: $(cat "$work/check.err")"
cmp -s "$work/check.txt" "$work/check-build.txt" || { diff "$work/check-build.txt" "$work/check.txt" || true; fail "check output differs"; }
"$bin/brondel-cli" report dhtml --costs --images --workspace "$data/varnet.txt" "$work/installed.html"
"$build/brondel-cli" report dhtml --costs --images --workspace "$src/samples/varnet.txt" "$work/build.html"
cmp -s "$work/installed.html" "$work/build.html" || fail "the installed brondel-cli writes another report"
rm -rf "$work"
echo "check-package: $(basename "$deb") built, lintian has no errors, the installed editor and brondel-cli work"
