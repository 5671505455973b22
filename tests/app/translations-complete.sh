#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every text of a window program's sources has a translation in each .ts file: lupdate, run over the sources of
# the program's folder into a copy of the file, finds no new, unfinished or vanished text.
# Usage: tests/app/translations-complete.sh LUPDATE SOURCE_DIRECTORY FOLDER TS_FILE...
set -euo pipefail

lupdate=$1
source_dir=$2
folder=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for ts in "$@"; do
  copy=$work/$(basename "$ts")
  cp "$ts" "$copy"
  "$lupdate" -I "$source_dir" -no-obsolete -locations none "$source_dir/$folder"/*.cpp "$source_dir/$folder"/*.h \
    -ts "$copy" >"$work/log" 2>&1 || { cat "$work/log" >&2; exit 1; }
  if grep -q 'type="unfinished"\|type="vanished"\|type="obsolete"' "$copy" || ! cmp -s "$ts" "$copy"; then
    echo "translations-complete: $(basename "$ts") is not up to date with the sources:" >&2
    diff "$ts" "$copy" >&2 || true
    status=1
  fi
done
((status == 0)) && echo "translations-complete: every text is translated"
exit $status
