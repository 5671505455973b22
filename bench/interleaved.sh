#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times commands against the first one with hyperfine, in interleaved rounds so that
# a change in the machine's load falls on all of them alike, and prints each one's
# median over all rounds and its ratio to the first command's median.
#   bench/interleaved.sh [-r ROUNDS] [-n RUNS] [-p PREPARE] BASELINE COMMAND...
# Commands run without a shell (hyperfine -N) unless -p gives a command to run before
# each timed run (for example removing what the last run wrote); then all go through sh.
set -euo pipefail
rounds=10
runs=20
options=(-N)
while getopts r:n:p: option; do
  case $option in
    r) rounds=$OPTARG ;;
    n) runs=$OPTARG ;;
    p) options=(--prepare "$OPTARG") ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
if (($# < 2)); then
  echo "usage: $0 [-r ROUNDS] [-n RUNS] [-p PREPARE] BASELINE COMMAND..." >&2
  exit 2
fi

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
for ((round = 1; round <= rounds; ++round)); do
  hyperfine "${options[@]}" --style none --warmup 3 --runs "$runs" --export-json "$results/$round.json" "$@" >/dev/null
done

python3 - "$results" "$@" <<'PY'
import json, pathlib, statistics, sys
folder, commands = pathlib.Path(sys.argv[1]), sys.argv[2:]
times = {c: [] for c in commands}
for f in sorted(folder.glob("*.json")):
    for r in json.loads(f.read_text())["results"]:
        times[r["command"]].extend(r["times"])
base = statistics.median(times[commands[0]])
for c in commands:
    m = statistics.median(times[c])
    print(f"{m * 1000:9.2f} ms  {m / base:6.2f}x  ({len(times[c])} runs)  {c}")
PY
