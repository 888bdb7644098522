#!/usr/bin/env bash
# Takes docs/dhtml-report.png: the DHTML report of the sample game (with costs) in headless Chromium, after the
# clicks that unfold the first army, its corps and its first division.
# Usage: docs/take-report-screenshot.sh <brondel-cli>   (for example build/release/brondel-cli)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli=$(realpath "${1:?give the path of the built brondel-cli}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cli" report dhtml --costs --workspace "$root/samples/varnet.txt" "$work/report.html"
cat > "$work/shot.html" <<'PAGE'
<html><body style='margin:0'>
<iframe id='report' src='report.html' style='border:0;width:100%;height:100%;position:absolute'></iframe>
<script>
document.getElementById('report').onload = function () {
  var d = this.contentDocument;
  ['First Army of Aldmark', 'I Corps', '1st Division', 'Red Brigade'].forEach(function (name) {
    var names = d.querySelectorAll('u');
    for (var i = 0; i < names.length; ++i) if (names[i].textContent == name) names[i].click();
  });
};
</script></body></html>
PAGE
# --no-sandbox: Chromium's sandbox does not start as root (containers).
chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --allow-file-access-from-files \
  --user-data-dir="$work/profile" --window-size=820,330 --virtual-time-budget=2000 \
  --screenshot="$root/docs/dhtml-report.png" "file://$work/shot.html" 2>/dev/null
echo "Wrote $root/docs/dhtml-report.png"
