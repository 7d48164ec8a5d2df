#!/usr/bin/env bash
# Whole-process timing of a headless start up to the first game tick: the game plays zero
# seconds, so each run is start, load, first tick, save on quit and exit.
set -euo pipefail
binary=${1:?usage: startup.sh path/to/rovane [runs]}
runs=${2:-20}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$binary" --headless --run-for 0 --fast --data-dir "$dir" >/dev/null  # first run creates the store
total=0
best=
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$binary" --headless --run-for 0 --fast --data-dir "$dir" >/dev/null
  elapsed=$(( ($(date +%s%N) - start) / 1000 ))
  total=$(( total + elapsed ))
  if [ -z "$best" ] || [ "$elapsed" -lt "$best" ]; then best=$elapsed; fi
done
printf 'headless start to first tick (whole process, %d runs): mean %d.%03d ms, best %d.%03d ms\n' \
  "$runs" $(( total / runs / 1000 )) $(( total / runs % 1000 )) $(( best / 1000 )) $(( best % 1000 ))
