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
other_settled_shot() { screen_settled "$wid" && ! cmp -s "$work/shot.png" "$1"; }

start_display
printf '#declare Base = color red 0.8 green 0.5 blue 0.2\r\n' >"$work/colors.dat"
cp "$work/colors.dat" "$work/before.dat"
start_qen "$qen" colors.dat
wid="$(find_window)"
wait_settled "$wid"
xdotool windowfocus --sync "$wid"
# The process that holds the lock is the one stopped at the end.
(exec 9<"$work/colors.dat"; flock 9; exec sleep 60 </dev/null >/dev/null 2>&1) &
client_pids+=($!)
poll_until 10 bash -c '! flock -n "$1" true' _ "$work/colors.dat" || fail "the lock was not taken"

save_colour "$wid" Teal warm
xdotool key Return
pressed="$(now)"

case "$case_name" in
  busy)
    wait_settled "$wid"
    cp "$work/shot.png" "$work/waiting.png"
    xdotool windowunmap --sync "$wid"
    xdotool windowmap --sync "$wid"
    poll_until 2 same_shot "$work/waiting.png" || fail "after being mapped again the window did not show its screen"
    shown_again="$(since "$pressed")"
    shot_count=0
    last_sum=""
    poll_until 10 other_settled_shot "$work/waiting.png" || fail "the save never gave up"
    gave_up="$(since "$pressed")"
    awk -v t="$gave_up" 'BEGIN {exit !(t >= 1.8 && t < 5)}' || fail "the save gave up after $gave_up s"
    kill -0 "$qen_pid" 2>/dev/null || fail "the editor ended"
    cmp -s "$work/before.dat" "$work/colors.dat" || fail "the colour file changed"
    xdotool key Escape
    wait_qen_exit
    [ "$qen_status" = 0 ] || fail "exit status $qen_status, not 0"
    echo "ok: busy: drawn again $shown_again s after the Enter, gave up after $gave_up s"
    ;;
  sigterm | close)
    sleep 0.3
    if [ "$case_name" = sigterm ]; then kill -TERM "$qen_pid"; else "$close_tool" "$wid"; fi
    wait_qen_exit
    ended="$(since "$pressed")"
    [ "$qen_status" = 0 ] || fail "exit status $qen_status, not 0"
    grep -q "Thank you for using" "$work/qen.out" || fail "no farewell box"
    awk -v t="$ended" 'BEGIN {exit !(t < 1.8)}' || fail "ended $ended s after the Enter: not during the wait"
    cmp -s "$work/before.dat" "$work/colors.dat" || fail "the colour file changed"
    echo "ok: $case_name: ended $ended s after the Enter"
    ;;
  *) fail "unknown case $case_name" ;;
esac
