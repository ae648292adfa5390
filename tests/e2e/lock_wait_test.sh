#!/usr/bin/env bash
# A save into a file that another program holds locked (as flock FILE sleep 60),
# in the real window. The save waits for the lock at most 2 seconds:
#   busy     the window keeps drawing (unmapped and mapped again during the
#            wait, it shows its screen at once), then the save gives up with
#            a message, the file untouched, and the editor goes on
#   sigterm  SIGTERM during the wait ends the run through the farewell box
#   close    so does the window's close button
#   lock_wait_test.sh QEN WINDOW_LIB HELPERS CLOSE_TOOL CASE
set -euo pipefail
qen=$1
. "$2"
. "$3"
close_tool=$4 case_name=$5

now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN {printf "%.2f", b - a}'; }
shot() { import -window "$wid" "$1" 2>/dev/null; }
same_shot() { shot "$work/now.png" && cmp -s "$work/now.png" "$1"; }
# A save holds the output file open from its start to its end, its wait for
# the lock included; the editor holds it open at no other time.
saving() { [[ "$(ls -l /proc/"$qen_pid"/fd/ 2>/dev/null)" == *" -> $work/colors.dat"* ]]; }
not_saving() { ! saving; }

# S, the name, the comment and the Enter; returns once the save has begun
# (only then is what follows sure to happen during the wait).
start_save() {
  save_colour "$wid" Teal warm
  cp "$work/shot.png" "$work/entry.png"
  xdotool key Return
  pressed="$(now)"
  poll_until 10 saving || fail "the save did not start"
  waiting="$(now)"
}

# The window unmapped and mapped again during the wait shows the wait's
# screen at once. Status 1 when the wait was over before that was seen: on a
# loaded machine the pictures can take longer than the 2 s of the wait, and
# then nothing is known either way.
remapped_in_wait() {
  # The wait's screen: the Enter has taken the entry's cursor away.
  wait_changed "$wid" "$work/entry.png"
  cp "$work/shot.png" "$work/waiting.png"
  saving || return 1
  xdotool windowunmap --sync "$wid"
  xdotool windowmap --sync "$wid"
  remaps=$((remaps + 1))
  # The wait itself is the deadline: at most 2 s.
  poll_until 10 shown_or_over || fail "the save waited on and on"
  [ -e "$work/shown" ]
}
shown_or_over() {
  rm -f "$work/shown"
  if same_shot "$work/waiting.png"; then touch "$work/shown"; else not_saving; fi
}

open_editor() {
  start_qen "$qen" colors.dat
  wid="$(find_window)"
  wait_settled "$wid"
  xdotool windowfocus --sync "$wid"
}

# Once a save has given up: a new editor, to begin again from its start.
reopen_editor() {
  poll_until 10 not_saving || fail "the save never gave up"
  kill -KILL "$qen_pid"
  wait "$qen_pid" 2>/dev/null || true
  qen_pid=""
  poll_until 10 window_gone "$wid" || fail "the editor's window stayed"
  open_editor
}

start_display
printf '#declare Base = color red 0.8 green 0.5 blue 0.2\r\n' >"$work/colors.dat"
cp "$work/colors.dat" "$work/before.dat"
open_editor
# The process that holds the lock is the one stopped at the end.
(exec 9<"$work/colors.dat"; flock 9; exec sleep 60 </dev/null >/dev/null 2>&1) &
client_pids+=($!)
poll_until 10 bash -c '! flock -n "$1" true' _ "$work/colors.dat" || fail "the lock was not taken"

start_save

case "$case_name" in
  busy)
    # When the test was too slow for the wait, it begins again.
    saves=1 remaps=0
    until remapped_in_wait; do
      ((saves < 3)) || fail "in $saves saves the window never showed the wait's screen before the wait was over" \
        "($remaps times mapped again during the wait)"
      reopen_editor
      start_save
      saves=$((saves + 1))
    done
    shown_again="$(since "$pressed")"
    poll_until 10 not_saving || fail "the save never gave up"
    gave_up="$(since "$pressed")"
    awk -v t="$gave_up" 'BEGIN {exit !(t >= 1.8 && t < 5)}' || fail "the save gave up after $gave_up s"
    wait_changed "$wid" "$work/waiting.png"
    kill -0 "$qen_pid" 2>/dev/null || fail "the editor ended"
    cmp -s "$work/before.dat" "$work/colors.dat" || fail "the colour file changed"
    xdotool key Escape
    wait_qen_exit
    [ "$qen_status" = 0 ] || fail "exit status $qen_status, not 0"
    echo "ok: busy: drawn again $shown_again s after the Enter, gave up after $gave_up s (save $saves)"
    ;;
  sigterm | close)
    if [ "$case_name" = sigterm ]; then kill -TERM "$qen_pid"; else "$close_tool" "$wid"; fi
    wait_qen_exit
    # An end that waited for the wait to give up would come 2 s after it began.
    ended="$(since "$waiting")"
    [ "$qen_status" = 0 ] || fail "exit status $qen_status, not 0"
    grep -q "Thank you for using" "$work/qen.out" || fail "no farewell box"
    awk -v t="$ended" 'BEGIN {exit !(t < 1.8)}' || fail "ended $ended s after the wait began: not during the wait"
    cmp -s "$work/before.dat" "$work/colors.dat" || fail "the colour file changed"
    echo "ok: $case_name: ended $ended s after the wait began"
    ;;
  *) fail "unknown case $case_name" ;;
esac
