#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A real window program started on a project file that is missing or bad: it shows the file's problems in one
# message box, titled with the file's name and the program's, closed here with Return as a user would, and
# exits with status 1 without opening its window. The box needs a display that takes key presses, so this runs
# under a virtual X server.
# Usage: tests/common/bad-project-at-start.sh PROGRAM TITLE (the program's title, as "Telvo menu editor")
set -euo pipefail

program=$1 title=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
# Runs inside the virtual server: start the program on the file, close its box, give its exit status.
set -uo pipefail
program=$1 title=$2 file=$3 errors=$4
"$program" "$file" 2>"$errors" &
pid=$!
box=$(timeout 30 xdotool search --sync --onlyvisible --name "^site\\.toml .* $title\$" | head -n 1)
if [[ -z $box ]]; then
  kill "$pid" 2>/dev/null
  wait "$pid"
  echo "no message box came up" >&2
  exit 99
fi
xdotool windowfocus --sync "$box" key Return
wait "$pid"
INSIDE
chmod +x "$work/inside.sh"

fail() {
  echo "bad-project-at-start: $*" >&2
  exit 1
}

# The missing file lies in a folder that is missing too: the editor opens a file that does not exist yet as a new
# project, but only in a folder that does.
mkdir "$work/bad"
cat >"$work/bad/site.toml" <<'TOML'
[layout]
top = 1001

[[item]]
label = "Карта сайту"
width = 89
url = "sitemap_u.html"
TOML
expected_missing="$work/missing/site.toml: cannot read the file: No such file or directory"
expected_bad="$work/bad/site.toml:2:7: [layout]: top is 1001; accepted: an integer from 0 to 1000"

for case in missing bad; do
  status=0
  QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work xvfb-run -a -s "-screen 0 1024x768x24" \
    "$work/inside.sh" "$program" "$title" "$work/$case/site.toml" "$work/$case.err" || status=$?
  [[ $status -eq 1 ]] || fail "$case file: exit status $status, not 1; it said: $(cat "$work/$case.err")"
  expected_name=expected_$case
  grep -qxF -- "${!expected_name}" "$work/$case.err" ||
    fail "$case file: standard error lacks '${!expected_name}': $(cat "$work/$case.err")"
  echo "bad-project-at-start: $case file: one box, exit status 1"
done
