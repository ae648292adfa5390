#!/usr/bin/env bash
# From the start of the process to the window mapped, and to the first time
# the window shows the complete frame the editor then settles on, RUNS times
# (10 by default) for the example file and for a file of 512 colours.
#   startup.sh QEN WINDOW_PROBE EXAMPLE_FILE [RUNS]
set -euo pipefail
qen=$1 probe=$2 example=$3 runs=${4:-10}
. "$(dirname "$0")/bench_lib.sh"

start_display
cp "$example" "$work/example.dat"
colour_file 512 >"$work/c512.dat"
for file in example c512; do
  : >"$work/$file.times"
  for ((run = 1; run <= runs; run++)); do
    (cd "$work" && "$probe" startup "$qen" "$file.dat") >>"$work/$file.times" || echo "rc=$?" >&2
  done
  figure "startup.$file.mapped_ms" "$(grep mapped_ms "$work/$file.times" | cut -d= -f2 | spread)"
  figure "startup.$file.complete_ms" "$(grep complete_ms "$work/$file.times" | cut -d= -f2 | spread)"
done
