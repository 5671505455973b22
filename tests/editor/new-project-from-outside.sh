#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real editor started on a file that does not exist yet, driven from outside by key presses alone under a
# virtual X server: a new main item named in the tree, whose page follows its name; Tab from the tree to its label,
# a change there taken by Tab and undone by Ctrl+Z; Ctrl+S. The file saved is an English project the command line
# builds,
# and the editor has said nothing on standard error.
# Usage: tests/editor/new-project-from-outside.sh EDITOR TELVO_MENU
set -euo pipefail

editor=$1 menu=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "new-project-from-outside: $*" >&2
  exit 1
}

cat >"$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
# Runs inside the virtual server: start the editor on the new file, press the keys, give its exit status.
set -uo pipefail
editor=$1 file=$2
"$editor" "$file" 2>"$file.err" &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^new-site\.toml\* — Telvo menu editor$' | head -n 1)
if [[ -z $window ]]; then
  kill "$pid" 2>/dev/null
  wait "$pid"
  echo "no editor window came up for the new file" >&2
  exit 99
fi
xdotool windowfocus --sync "$window"
# Letters only from the keyboard map: xdotool remaps keys for others, which a loaded machine may see late.
xdotool key --delay 60 Insert F2 ctrl+a
xdotool type --delay 30 'Prices'
xdotool key --delay 60 Return Tab ctrl+a
xdotool type --delay 30 'Rates'
xdotool key --delay 60 Tab ctrl+z ctrl+s
# The title loses its "*" once everything is saved.
timeout 20 xdotool search --sync --name '^new-site\.toml — Telvo menu editor$' >/dev/null || echo "the title kept its *" >&2
xdotool key --delay 60 ctrl+q
wait "$pid"
INSIDE
chmod +x "$work/inside.sh"

file=$work/new-site.toml
status=0
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config TELVO_EDITOR_NO_PREVIEW=1 xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$work/inside.sh" "$editor" "$file" || status=$?
[[ $status -eq 0 ]] || fail "the editor ended with status $status: $(cat "$file.err" 2>/dev/null)"
[[ -f $file ]] || fail "nothing was saved"
[[ ! -s $file.err ]] || fail "the editor wrote to standard error: $(cat "$file.err")"
"$menu" project --project "$file" >"$work/printed.toml" || fail "the command line refuses the file"
cmp "$file" "$work/printed.toml" || fail "the file saved is not what the command line prints for it"
"$menu" site --project "$file" --out "$work/site" >"$work/site.log" 2>&1 || fail "the site does not build: $(cat "$work/site.log")"
grep -qx 'language = "en"' "$file" || fail "the new project is not an English one"
grep -A3 -x 'label = "Prices"' "$file" | grep -qE '^url = "prices(_[0-9]+)?\.html"$' ||
  fail "the entry named Prices has no page named after it: $(grep -A3 -x 'label = "Prices"' "$file")"
grep -q 'Rates' "$file" && fail "the label's change taken by Tab was not undone by Ctrl+Z"
echo "new-project-from-outside: a new file by keyboard: a page named after its entry, Ctrl+Z from the form, built"
