#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real editor driven from outside by key presses alone, under a virtual X server: three main items deleted,
# a new one added and renamed, Ctrl+S; the file saved is what the command line prints for it, the editor holds
# no stop signal back after saving, and it quits without asking once it is saved.
# Usage: tests/editor/keyboard-from-outside.sh EDITOR TELVO_MENU
set -euo pipefail

editor=$1 menu=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "keyboard-from-outside: $*" >&2
  exit 1
}

"$menu" project >"$work/site.toml"
cp "$work/site.toml" "$work/start.toml"

cat >"$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
# Runs inside the virtual server: start the editor on the file, press the keys, give its exit status.
set -uo pipefail
editor=$1 file=$2
"$editor" "$file" 2>"$file.err" &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^site\.toml.* Telvo menu editor$' | head -n 1)
if [[ -z $window ]]; then
  kill "$pid" 2>/dev/null
  wait "$pid"
  echo "no editor window came up" >&2
  exit 99
fi
xdotool windowfocus --sync "$window"
# Letters only from the keyboard map: xdotool remaps keys for others, which a loaded machine may see late.
xdotool key --delay 60 Delete Delete Delete Insert F2 ctrl+a
xdotool type --delay 30 'FAQ'
xdotool key --delay 60 Return ctrl+s
# The title loses its "*" once everything is saved.
timeout 20 xdotool search --sync --name '^site\.toml — Telvo menu editor$' >/dev/null || echo "the title kept its *" >&2
# Saved, the editor holds no stop signal back: SIGHUP, SIGINT and SIGTERM are bits 0, 1 and 14 of SigBlk.
blocked=$(sed -n 's/^SigBlk:[[:space:]]*//p' "/proc/$pid/status")
held=0
(( (16#$blocked & 16#4003) == 0 )) || { echo "after saving the editor blocks signals $blocked" >&2; held=1; }
xdotool key --delay 60 ctrl+q
wait "$pid"
status=$?
(( held == 0 )) || exit 98
exit "$status"
INSIDE
chmod +x "$work/inside.sh"

status=0
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config TELVO_EDITOR_NO_PREVIEW=1 xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$work/inside.sh" "$editor" "$work/site.toml" || status=$?
[[ $status -eq 0 ]] || fail "the editor ended with status $status: $(cat "$work/site.toml.err")"
cmp -s "$work/site.toml" "$work/start.toml" && fail "the file was not changed"
"$menu" project --project "$work/site.toml" >"$work/printed.toml" || fail "the command line refuses the file"
cmp "$work/site.toml" "$work/printed.toml" || fail "the file saved is not what the command line prints for it"
[[ $(grep -c '^\[\[item\]\]' "$work/site.toml") -eq 5 ]] || fail "the file does not hold five main items"
grep -qx 'label = "FAQ"' "$work/site.toml" || fail "the new main item was not renamed"
echo "keyboard-from-outside: five main items by keyboard, saved as the command line prints them"
