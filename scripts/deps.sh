#!/usr/bin/env bash
# Installs the Debian packages that are missing: those building and running
# need, and with "tests" also those the test suite needs (among them the
# compiler of the web page's core and the browser its test runs in).
set -euo pipefail
pkgs=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libgl-dev qt6-qpa-plugins
      qt6-translations-l10n fonts-dejavu-core librsvg2-bin libcups2-dev)
if [ "${1:-}" = tests ]; then
  pkgs+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
         dpkg-dev desktop-file-utils appstream shared-mime-info libglib2.0-bin
         cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils libxml2-utils
         xvfb openbox xdotool x11-utils
         emscripten chromium python3 texlive-latex-base texlive-pictures)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
