#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes a picture of the real window under a virtual X server, after a press on BODY. It goes into a new
# temporary folder, or with --docs replaces docs/window.png.
# Needs Debian's xvfb, xauth, imagemagick and xdotool; installs them when missing.
# Usage: scripts/screenshot-window.sh [--docs] [build directory, default build/window as make run makes it]
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
docs=false
if [[ ${1-} == --docs ]]; then
  docs=true
  shift
fi
build=${1:-$here/build/window}
program=$build/app/telvo-menu-generator
if $docs; then
  shot=$here/docs/window.png
else
  shot=$(mktemp -d "${TMPDIR:-/tmp}/telvo-window-XXXXXX")/window.png
fi

missing=()
for p in xvfb xauth imagemagick xdotool; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=()
  [[ $(id -u) -eq 0 ]] || sudo=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if [[ ! -x $program ]]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTELVO_BUILD_CLI=OFF -DTELVO_BUILD_TESTS=OFF -DTELVO_BUILD_BENCH=OFF
  cmake --build "$build" --target telvo-menu-generator
fi

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

# Runs inside the virtual server: start the window, press BODY, grab the window alone.
cat >"$runtime/take.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
program=$1 shot=$2
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
# By its class, which stays the same in every language of the window.
window=$(xdotool search --sync --onlyvisible --classname '^telvo-menu-generator$' | head -n 1)
sleep 1
# BODY sits at 10,65 in "Code generation" (480,5), on the 153 pixels high panel at the window's top left.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove "$((X + 480 + 10 + 22))" "$((Y + 5 + 65 + 10))" click 1
xdotool mousemove "$((X + 300))" "$((Y + 300))"
sleep 1
import -window "$window" "$shot"
INNER
chmod +x "$runtime/take.sh"

mkdir -p "$(dirname "$shot")"
XDG_RUNTIME_DIR=$runtime xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" "$runtime/take.sh" "$program" "$shot"
echo "screenshot-window: wrote $shot"
