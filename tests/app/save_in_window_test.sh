#!/usr/bin/env bash
# The editor in a real window: a few colour commands and a save typed with
# xdotool, then Esc. The appended line and the farewell box must be right.
#   save_in_window_test.sh QEN WINDOW_LIB
set -euo pipefail
qen=$1
. "$2"

start_display
printf '#declare Base = color red 0.8 green 0.5 blue 0.2\r\n' >"$work/colors.dat"
start_qen "$qen" colors.dat
wid="$(find_window)"
wait_settled "$wid"
xdotool windowfocus --sync "$wid"

# A command key only once the screen has changed for the one before: keys
# that arrive while a command runs are thrown away. Each of these changes it.
command_key() {
  cp "$work/shot.png" "$work/before.png"
  xdotool key "$1"
  wait_changed "$wid" "$work/before.png"
}

command_key R      # red 0.81
command_key plus   # coarse steps
command_key G      # green 0.60
command_key S
xdotool type --delay 30 'Teal'
xdotool key Return
wait_settled "$wid"
xdotool type --delay 30 'warm'
wait_settled "$wid"
cp "$work/shot.png" "$work/entry.png"
xdotool key Return

expected="$(printf '#declare Base = color red 0.8 green 0.5 blue 0.2\r\n#declare Teal = color red 0.81 green 0.60 blue 0.20 // warm QEN designed color\r\n')"
file_saved() { [ "$(cat "$work/colors.dat")" = "$expected" ]; }
poll_until 15 file_saved || fail "colour file holds: $(od -c "$work/colors.dat" | head -20)"

# The save's own screen, or the Esc could come while the save still runs.
wait_changed "$wid" "$work/entry.png"
xdotool key Escape
wait_qen_exit
[ "$qen_status" = 0 ] || fail "exit status $qen_status, not 0"
grep -q "Thank you for using" "$work/qen.out" || fail "no farewell box on standard output"
echo "ok: saved in the window"
