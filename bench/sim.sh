#!/usr/bin/env bash
# The balance simulator as the pacing report runs it: 48 game hours of active play for 20 seeds,
# one process per seed on every core. Wall time of the whole command (goal: 30 s on 15 cores) and
# the peak memory of one seed's process, as the simulator measures them; the machine's load is
# printed too, since other work on the machine stretches the wall time.
set -euo pipefail
binary=${1:?usage: sim.sh path/to/rovane}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

printf 'load before: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
# The seeds' own warning lines go to a file, shown only when the simulator fails.
if ! "$binary" sim --hours 48 --seeds 20 --strategy active --out "$dir/out" >"$dir/report.txt" 2>"$dir/errors.txt"; then
  echo "sim.sh: the simulator failed:" >&2
  tail -n 20 "$dir/errors.txt" >&2
  exit 1
fi
grep '^wall time' "$dir/report.txt" | sed 's/^/simulator, 48 game hours x 20 seeds: /'
