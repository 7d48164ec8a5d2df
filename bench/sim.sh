#!/usr/bin/env bash
# The balance simulator as the pacing report runs it, one process per seed on every core: 20 seeds
# of the idle player over 30 calendar days and 20 seeds of the active player over 48 hours (goal:
# each within 60 s on 15 cores). Wall time of each command and the peak memory of one seed's
# process, as the simulator measures them; the machine's load is printed too, since other work on
# the machine stretches the wall time. Build the release preset for figures worth comparing.
set -euo pipefail
binary=${1:?usage: sim.sh path/to/rovane}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

run() {
  local strategy=$1 hours=$2 label=$3
  printf 'load before: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
  # The seeds' own warning lines go to a file, shown only when the simulator fails.
  if ! "$binary" sim --hours "$hours" --seeds 20 --strategy "$strategy" --out "$dir/$strategy" \
      >"$dir/$strategy.txt" 2>"$dir/$strategy.errors"; then
    echo "sim.sh: the simulator failed:" >&2
    tail -n 20 "$dir/$strategy.errors" >&2
    exit 1
  fi
  grep '^wall time' "$dir/$strategy.txt" | sed "s/^/simulator, $label x 20 seeds: /"
}

run idle 720 "idle, 30 calendar days"
run active 48 "active, 48 calendar hours"
