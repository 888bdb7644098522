#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Brondel need.
# Runs as root, or through sudo; does nothing when everything is already there. Further packages a script needs
# (the fuzzing toolchain) may be named as arguments.
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config             # toolchain (g++ 12 brings the ASan and UBSan runtimes)
  libgtest-dev libgmock-dev libbenchmark-dev   # tests and benchmarks
  nlohmann-json3-dev                           # the JSON export
  qt6-base-dev libgl-dev libxkbcommon-dev      # the Qt 6 front end
  fonts-dejavu-core                            # a font for Qt to draw text with, also offscreen
  xvfb xauth                                   # xvfb-run, for starting the editor without a display
  desktop-file-utils                           # desktop-file-validate, for the installed menu entry
  locales                                      # locale sources, for the tests that write numbers under a comma locale
  chromium                                     # a headless browser, for the test that folds the DHTML report
  dpkg-dev lintian                             # the Debian package: dpkg-shlibdeps for its dependencies, lintian
  man-db groff-base bash-completion            # the manual pages' and the completion's tests
  git                                          # the version control drivers' test
)
packages+=("$@")
missing=()
# The status is read whole before it is looked at: no pipeline whose early end could count a package as missing.
# A package that another installation running now has touched (man-db and desktop-file-utils run triggers for
# every package that brings manual pages or menu entries) is there: its triggers merely wait.
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  case $status in
    "install ok installed" | "install ok triggers-pending" | "install ok triggers-awaited" | \
      "install ok half-configured") ;;
    *) missing+=("$p") ;;
  esac
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps: missing packages (${missing[*]}); run this as root or install sudo" >&2
    exit 1
  fi
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
# Another installation running at the same time is waited for, not taken for a failure (the package lists' lock
# has no timeout of its own, so the update is tried again).
wait_lock=(-o DPkg::Lock::Timeout=600)
for attempt in $(seq 1 60); do
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${wait_lock[@]}" update -qq </dev/null && break
  [ "$attempt" -lt 60 ] || exit 1
  sleep 10
done
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${wait_lock[@]}" install -y -qq --no-install-recommends \
  "${missing[@]}" </dev/null
