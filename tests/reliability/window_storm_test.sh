#!/usr/bin/env bash
# Thousands of keys and clicks in one burst at the real window (no Esc, no
# right button, nothing on the Quit button), then Esc until the editor ends:
# it must survive the burst, end cleanly, and leave the colour file as it
# was with only whole saved lines after it.
#   window_storm_test.sh QEN WINDOW_LIB HELPERS COLORS_FILE [EVENTS] [SEED]
set -euo pipefail
qen=$1
. "$2"
. "$3"
colors=$4
events=${5:-3000}
RANDOM=${6:-7}

start_display
cp "$colors" "$work/colors.dat"
start_qen "$qen" colors.dat
wid="$(find_window)"
wait_settled "$wid"
xdotool windowfocus --sync "$wid"

keys=({a..z} {A..Z} {0..9} plus equal minus period comma space Return Return BackSpace Tab
  Up Down Left Right Home End Insert Delete F1 R r G g B b L D P S C F I y n)
# Left clicks anywhere but the Quit button (148..234 x 182..192), a few
# middle ones, and now and then a hold long enough to repeat. A press and a
# release, since xdotool's click waits 100 ms.
read -r left top < <(window_point "$wid" 0 0)
read -r right bottom < <(window_point "$wid" 319 199)
random_click() {
  local x y
  while :; do
    x=$((RANDOM % 320)) y=$((RANDOM % 200))
    ((x >= 146 && x <= 236 && y >= 180 && y <= 194)) || break
  done
  actions+=(mousemove --window "$wid" $((left + x * (right - left) / 319)) $((top + y * (bottom - top) / 199)))
  case $((RANDOM % 100)) in
    [0-4]) actions+=(mousedown 2 mouseup 2) ;;
    5) actions+=(mousedown 1 sleep 0.5 mouseup 1) ;;
    *) actions+=(mousedown 1 mouseup 1) ;;
  esac
}

sent=0
started=$SECONDS
while ((sent < events)); do
  actions=()
  for ((n = 0; n < 200 && sent < events; n++, sent++)); do
    if ((RANDOM % 3 == 0)); then random_click; else actions+=(key --delay 0 "${keys[RANDOM % ${#keys[@]}]}"); fi
  done
  xdotool "${actions[@]}"
  kill -0 "$qen_pid" 2>/dev/null || fail "the editor died during the burst (after $sent events)"
done
burst=$((SECONDS - started))

wait_settled "$wid"
kill -0 "$qen_pid" 2>/dev/null || fail "the editor died after the burst"
# Esc leaves every state but the entries, where it erases; Enter then ends
# the entry and the next Esc goes on.
for ((try = 1; try <= 15; try++)); do
  xdotool key Escape
  poll_until 2 qen_ended && break
  if ((try % 2 == 0)); then xdotool key Return; wait_settled "$wid"; fi
done
wait_qen_exit
[ "$qen_status" = 0 ] || fail "exit status $qen_status, not 0"
grep -q "Thank you for using" "$work/qen.out" || fail "no farewell box on standard output"
cmp -s -n "$(stat -c %s "$colors")" "$colors" "$work/colors.dat" || fail "the colour file's own lines changed"
saved="$(every_line_whole "$work/colors.dat" "$(wc -l <"$colors")")" || fail "a line after the file's own is not whole"
echo "ok: $events events in ${burst} s, $saved lines saved, ended with Esc"
