#!/usr/bin/env bash
# Key to frame and click to frame on the real window: PRESSES presses (1000
# by default) sent through XTest to the waiting editor, then the same to the
# minimal SDL2 program, on one Xvfb, drawing through the editor's default
# renderer. Each figure comes with the reference's and their ratio.
#   latency.sh QEN WINDOW_PROBE SDL_REFERENCE [PRESSES]
set -euo pipefail
qen=$1 probe=$2 reference=$3 presses=${4:-1000}
. "$(dirname "$0")/bench_lib.sh"

start_display
printf '#declare Half = color red 0.50 green 0.50 blue 0.50\r\n' >"$work/colors.dat"
start_qen "$qen" colors.dat
wid="$(find_window)"
wait_settled "$wid"
xdotool windowfocus --sync "$wid"
for kind in key click; do "$probe" latency "$wid" "$presses" "$kind"; done | sed 's/^latency\./latency.qen./' >"$work/qen.figures"
xdotool key Escape
wait_qen_exit

SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "$reference" >/dev/null 2>&1 &
reference_pid=$!
client_pids+=("$reference_pid")
ref_wid="$(timeout 20 xdotool search --sync --onlyvisible --name '^QEN reference$' | head -n1)"
xdotool windowfocus --sync "$ref_wid"
for kind in key click; do "$probe" latency "$ref_wid" "$presses" "$kind"; done |
  sed 's/^latency\./latency.reference./' >"$work/reference.figures"

cat "$work/qen.figures" "$work/reference.figures"
value() { sed -n "s/^$1=//p" "$2"; }
for kind in key click; do
  for figure_name in median_ms p90_ms worst_ms; do
    q="$(value "latency.qen.$kind.$figure_name" "$work/qen.figures")"
    r="$(value "latency.reference.$kind.$figure_name" "$work/reference.figures")"
    figure "latency.$kind.$figure_name.qen_over_reference" "$(awk -v q="$q" -v r="$r" 'BEGIN {printf "%.2f", q / r}')"
  done
done
