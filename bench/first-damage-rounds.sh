#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times programs to their first frame from outside (telvo-first-damage), each beside its own baseline, in
# interleaved rounds so that a change in the machine's load falls on all of them alike. Prints, for each pair,
# both medians over all runs, their ratio, and the median, lowest and highest of the rounds' own ratios.
#   bench/first-damage-rounds.sh [-r ROUNDS] [-n RUNS] CLIENT BASELINE COMMAND [BASELINE COMMAND]...
# CLIENT is the built telvo-first-damage; BASELINE and COMMAND are command lines split at spaces. Needs DISPLAY.
set -euo pipefail
rounds=10
runs=5
while getopts r:n: option; do
  case $option in
    r) rounds=$OPTARG ;;
    n) runs=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
if (($# < 3 || ($# - 1) % 2 != 0)); then
  echo "usage: $0 [-r ROUNDS] [-n RUNS] CLIENT BASELINE COMMAND [BASELINE COMMAND]..." >&2
  exit 2
fi
client=$1
shift
commands=("$@")

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
for ((round = 1; round <= rounds; ++round)); do
  # Each round starts at another command, so that none always follows the same one.
  for ((k = 0; k < ${#commands[@]}; ++k)); do
    i=$(((k + round) % ${#commands[@]}))
    # shellcheck disable=SC2086 # the command line is split at spaces on purpose
    "$client" -n "$runs" ${commands[i]} | sed "s/^/$round /" >>"$results/$i.txt"
  done
done

python3 - "$results" "$@" <<'PY'
import pathlib, statistics, sys
folder, commands = pathlib.Path(sys.argv[1]), sys.argv[2:]
def runs(i):
    rows = [line.split() for line in (folder / f"{i}.txt").read_text().splitlines()]
    by_round = {}
    for round_, ms in rows:
        by_round.setdefault(round_, []).append(float(ms))
    return by_round
for i in range(0, len(commands), 2):
    base, command = runs(i), runs(i + 1)
    b = statistics.median(t for r in base.values() for t in r)
    c = statistics.median(t for r in command.values() for t in r)
    per_round = [statistics.median(command[r]) / statistics.median(base[r]) for r in base]
    print(f"{c:8.2f} ms beside {b:8.2f} ms  {c / b:5.2f}x  (rounds: median {statistics.median(per_round):.2f}x, "
          f"{min(per_round):.2f}x to {max(per_round):.2f}x, "
          f"{sum(map(len, command.values()))} runs)  {commands[i + 1]}  /  {commands[i]}")
PY
