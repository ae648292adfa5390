#!/usr/bin/env bash
# The real editor killed with SIGKILL right after a save, round after round
# on the same file: what is on disk is always the old file and, after it,
# nothing or the whole new line; never part of one. Odd rounds kill as soon
# as the file has grown, even rounds a random 0 to 60 ms after the Enter
# that saves (before, during or after the write).
#   kill_after_save_test.sh QEN WINDOW_LIB HELPERS [ROUNDS]
set -euo pipefail
qen=$1
. "$2"
. "$3"
rounds=${4:-4}

start_display
base=$'#declare Base = color red 0.8 green 0.5 blue 0.2\r\n'
printf '%s' "$base" >"$work/colors.dat"
cp "$work/colors.dat" "$work/before.dat"

file_grew() { [ "$(stat -c %s "$work/colors.dat")" -gt "$1" ]; }

landed=0
for ((round = 1; round <= rounds; round++)); do
  start_qen "$qen" colors.dat
  wid="$(find_window)"
  wait_settled "$wid"
  xdotool windowfocus --sync "$wid"
  save_colour "$wid" "K$round" "c$round"
  size=$(stat -c %s "$work/colors.dat")
  xdotool key Return
  if ((round % 2 == 1)); then
    deadline=$((SECONDS + 15))
    until file_grew "$size"; do ((SECONDS < deadline)) || fail "round $round: the save never reached the file"; done
  else
    sleep "0.0$((RANDOM % 7))"
  fi
  kill -KILL "$qen_pid"
  wait "$qen_pid" 2>/dev/null || true
  qen_pid=""
  poll_until 10 window_gone "$wid" || fail "round $round: the killed editor's window stayed"

  line=$'#declare K'$round' = color red 0.80 green 0.50 blue 0.20 // c'$round$' QEN designed color\r\n'
  cmp -s -n "$(stat -c %s "$work/before.dat")" "$work/before.dat" "$work/colors.dat" ||
    fail "round $round: the old part of the file changed"
  new="$(tail -c +"$(($(stat -c %s "$work/before.dat") + 1))" "$work/colors.dat"; echo x)"
  new="${new%x}"
  if [ "$new" = "$line" ]; then
    landed=$((landed + 1))
  elif [ -n "$new" ] || ((round % 2 == 1)); then
    fail "round $round: after the old file stands $(printf '%s' "$new" | od -c | head -5)"
  fi
  count="$(every_line_whole "$work/colors.dat" 1)" || fail "round $round: a line is not whole"
  [ "$count" = "$landed" ] || fail "round $round: $count saved lines, $landed saves landed"
  cp "$work/colors.dat" "$work/before.dat"
done
echo "ok: $rounds kills, $landed lines landed whole, none partly"
