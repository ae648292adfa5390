#!/usr/bin/env bash
# Peak resident memory (VmHWM) of the real editor through an editing
# session in its window, and what the resident memory is made of at the end: colour commands, the preview, moving through the
# colours, Clear, saves to two files, and loading another file.
#   session_memory.sh QEN COLORS_FILE
set -euo pipefail
qen=$1 colors=$2
. "$(dirname "$0")/bench_lib.sh"

start_display
cp "$colors" "$work/colors.dat"
colour_file 512 >"$work/c512.dat"
start_qen "$qen" colors.dat
wid="$(find_window)"
wait_settled "$wid"
xdotool windowfocus --sync "$wid"
status_kb() { awk -v f="$1:" '$1 == f {print $2}' "/proc/$qen_pid/status"; }
figure session.rss_after_start_kb "$(status_kb VmRSS)"

command_key() { xdotool key "$1"; wait_settled "$wid"; }
for key in R G B r g b plus L D P Down Down Right Up Left P C w; do command_key "$key"; done
save_colour "$wid" Session one; xdotool key Return; wait_settled "$wid"
command_key F; command_key O; xdotool type --delay 20 other.dat; xdotool key Return; wait_settled "$wid"
save_colour "$wid" Other two; xdotool key Return; wait_settled "$wid"
command_key F; command_key I; xdotool type --delay 20 c512.dat; xdotool key Return; wait_settled "$wid"
for key in Down Down P Up R; do command_key "$key"; done
grep -q Other "$work/other.dat" || fail "the session's second save is missing"
figure session.peak_rss_kb "$(status_kb VmHWM)"
figure session.rss_at_end_kb "$(status_kb VmRSS)"
# Most of it is the shared libraries (file pages); the heap is the anonymous part.
figure session.rss_anon_at_end_kb "$(status_kb RssAnon)"
figure session.rss_file_at_end_kb "$(status_kb RssFile)"
xdotool key Escape
wait_qen_exit
