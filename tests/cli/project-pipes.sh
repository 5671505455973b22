#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real binary reads a project from a pipe that a program writes, and refuses a FIFO that nothing writes into
# within a second, on one line, instead of waiting for ever.
#   project-pipes.sh TELVO_MENU
set -euo pipefail
menu=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$menu" project > "$scratch/site.toml"
# The writer starts late: the reader waits for its text.
if ! "$menu" project --project <(sleep 1.5; cat "$scratch/site.toml") | cmp -s - "$scratch/site.toml"; then
  echo "FAIL: --project <(...) did not read the project" >&2
  exit 1
fi

mkfifo "$scratch/fifo.toml"
status=0
err=$(timeout 10 "$menu" head --project "$scratch/fifo.toml" 2>&1 >/dev/null) || status=$?
expected="$scratch/fifo.toml: cannot read the file: it is a FIFO that nothing wrote into within 1 second; accepted: a file, or a pipe that a program writes the project into"
if [[ $status -ne 2 || "$err" != "$expected" ]]; then
  echo "FAIL: a FIFO without a writer gave status $status and: $err" >&2
  exit 1
fi
echo "pipes read, FIFO without a writer refused"
