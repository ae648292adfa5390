#!/usr/bin/env bash
# The left button held on RedUp for HOLD_MS (2000 by default) on the real
# window: window_probe sees every change of the red number on the screen,
# with its moment; a save afterwards counts the steps the colour took.
#   held_button.sh QEN WINDOW_PROBE [HOLD_MS]
set -euo pipefail
qen=$1 probe=$2 hold=${3:-2000}
. "$(dirname "$0")/bench_lib.sh"

start_display
printf '#declare Black = color red 0.00 green 0.00 blue 0.00\r\n' >"$work/colors.dat"
start_qen "$qen" colors.dat
wid="$(find_window)"
wait_settled "$wid"
xdotool windowfocus --sync "$wid"
"$probe" hold "$wid" "$hold"
wait_settled "$wid"
save_colour "$wid" Held held
xdotool key Return
poll_until 10 grep -q Held "$work/colors.dat" || fail "the save did not arrive"
red="$(grep -o 'RED [0-9.]*' "$work/colors.dat" | tail -n1 | cut -d' ' -f2)"
figure hold.steps_saved "$(awk -v r="$red" 'BEGIN {printf "%.0f", r / 0.01}')"
wait_settled "$wid"
xdotool key Escape
wait_qen_exit
