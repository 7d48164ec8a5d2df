#!/usr/bin/env bash
# A simulated day of headless play on a fresh data directory: wall time and peak memory of the
# whole process (goals: 0.25 s and 50 MB).
set -euo pipefail
binary=${1:?usage: day.sh path/to/rovane}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

report="$dir/time.txt"
/usr/bin/time -f '%e %M' -o "$report" "$binary" --headless --run-for 86400 --fast --data-dir "$dir/save" >/dev/null
read -r seconds kilobytes <"$report"
printf 'headless day (86400 game seconds, fresh data directory): %s s wall (goal 0.25 s), %d.%d MB peak (goal 50 MB)\n' \
  "$seconds" $(( kilobytes / 1024 )) $(( kilobytes % 1024 * 10 / 1024 ))
