#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what building, running and testing need on Debian 12.
#   scripts/setup.sh          everything: the window, the command line, the editor and its preview engine,
#                             tests (clang for the fuzz test), benchmarks, packaging, node
#   scripts/setup.sh window   only what building and starting the window needs (make run)
# Quick when everything is already there: it only asks apt about missing packages.
set -euo pipefail

mode=${1:-all}
case $mode in
window | all) ;;
*)
  echo "setup: unknown mode '$mode'; use 'window' or 'all'" >&2
  exit 2
  ;;
esac

# The window: compiler, build tools, Qt with its display plugins and the SVG reader of the icon, Qt's
# translation tools (the window's translations are compiled into it) and Qt's own translations; the project
# file's reader (toml++) and the drawing module that measures the labels of width = "auto" (giflib and the
# font libraries).
packages=(
  cmake g++ ninja-build make
  qt6-base-dev qt6-qpa-plugins libqt6svg6 fonts-dejavu-core
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  pkg-config libtomlplusplus-dev libgif-dev libharfbuzz-dev libfreetype-dev libfontconfig-dev
)
if [[ $mode == all ]]; then
  packages+=(
    libgtest-dev libbenchmark-dev
    libcli11-dev
    clang libclang-rt-14-dev
    help2man desktop-file-utils appstream lintian dpkg-dev bash-completion shared-mime-info libglib2.0-bin
    xvfb xauth xdotool dosfstools
    qt6-webengine-dev
    nodejs npm chromium firefox-esr openjdk-17-jre-headless
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# node from another source than Debian's provides npm itself
if [[ " ${missing[*]-} " == *" npm "* ]] && command -v npm >/dev/null 2>&1; then
  missing=("${missing[@]/npm}")
fi
read -r -a missing <<< "${missing[*]-}"

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  if [[ $(id -u) -eq 0 ]]; then
    apt_get=(apt-get)
  elif command -v sudo >/dev/null 2>&1; then
    apt_get=(sudo apt-get)
  else
    echo "setup: these Debian packages are missing: ${missing[*]}" >&2
    echo "setup: install them as root (apt-get install ${missing[*]}) and run again" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  if ! { "${apt_get[@]}" update -q && "${apt_get[@]}" install -y -q --no-install-recommends "${missing[@]}"; }; then
    echo "setup: could not install: ${missing[*]}" >&2
    exit 1
  fi
fi

[[ $mode == all ]] || exit 0

# pinned node packages for the browser tests; no install scripts, so that none fetches a browser or a Java of its own
here=$(cd "$(dirname "$0")/.." && pwd)
if [[ -f "$here/package-lock.json" ]]; then
  if [[ ! -d "$here/node_modules" || "$here/package-lock.json" -nt "$here/node_modules/.package-lock.json" ]]; then
    (cd "$here" && npm ci --no-audit --no-fund --ignore-scripts)
  fi
fi
