#!/usr/bin/env bash
# Takes docs/spreadsheet-export.png: the sample's CSV export (Reports > Spreadsheet (CSV)...) as LibreOffice Calc
# opens and prints it, converted headless (Debian: libreoffice-calc-nogui, and poppler-utils for pdftoppm).
# Usage: docs/take-spreadsheet-screenshot.sh <brondel-cli>   (for example build/release/brondel-cli)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli=$(realpath "${1:?give the path of the built brondel-cli}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cli" export csv --workspace "$root/samples/varnet.txt" "$work/varnet.csv"
# The CSV filter's options: comma (44), double quote (34), UTF-8 (76), from the first line, the outline column as
# text (1/2), as a user picks them in Calc's import dialog.
soffice --headless -env:UserInstallation="file://$work/profile" --infilter="CSV:44,34,76,1,1/2" \
  --convert-to pdf --outdir "$work" "$work/varnet.csv" >/dev/null 2>&1
# The first page's table, without the page's header and footer.
pdftoppm -png -r 100 -f 1 -l 1 -x 70 -y 100 -W 660 -H 760 -singlefile "$work/varnet.pdf" "$work/shot"
cp "$work/shot.png" "$root/docs/spreadsheet-export.png"
echo "Wrote $root/docs/spreadsheet-export.png"
