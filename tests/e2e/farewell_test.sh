#!/usr/bin/env bash
# The editor in a real window, ended one way; the farewell box must be on
# standard output and the exit status 0.
#   farewell_test.sh QEN COLORS_FILE CLOSE_TOOL escape|sigint|sigterm|close|terminal
# terminal: standard output is a terminal (script(1) gives it one), Esc ends
# the run, and the box must come below what was there: no clear, no cursor
# moves.
set -euo pipefail
qen=$1 colors=$2 close_tool=$3 ending=$4
. "$(dirname "$0")/window_lib.sh"

if [ "$ending" = sigint ] && (( 0x$(awk '/^SigIgn/ {print $2}' /proc/self/status) & 2 )); then
  echo "SIGINT is ignored in this environment; nothing to test" >&2
  exit 77
fi

start_display
cp "$colors" "$work/COLORS.DAT"
if [ "$ending" = terminal ]; then
  command -v script >/dev/null || { echo "no script(1) to give the editor a terminal" >&2; exit 77; }
  printf 'what the user had\n' >"$work/qen.out"
  set -m
  (cd "$work" && exec script -q -e -c "exec $(printf %q "$qen") COLORS.DAT" /dev/null \
    </dev/null >>"$work/qen.out" 2>"$work/qen.err") &
  qen_pid=$!
  set +m
else
  start_qen "$qen" COLORS.DAT
fi
wid="$(find_window)"
wait_settled "$wid"

case "$ending" in
  escape|terminal)
    xdotool windowfocus --sync "$wid"
    xdotool key Escape ;;
  sigint) kill -INT "$qen_pid" ;;
  sigterm) kill -TERM "$qen_pid" ;;
  close) "$close_tool" "$wid" ;;
  *) fail "unknown ending $ending" ;;
esac

wait_qen_exit
[ "$qen_status" = 0 ] || fail "exit status $qen_status, not 0"
if [ "$ending" = terminal ]; then
  [ "$(head -n1 "$work/qen.out")" = "what the user had" ] || fail "the terminal's text is gone"
  ! grep -q $'\e' "$work/qen.out" || fail "escape sequences on the terminal: $(cat -v "$work/qen.out")"
  [ "$(sed -n 2p "$work/qen.out" | tr -d '\r')" = "$(printf '%21s' '')┌─Thank you for using───────────┐" ] ||
    fail "the box does not start right below: $(sed -n 2p "$work/qen.out")"
  sed -e 1d -e 's/\r$//' "$work/qen.out" >"$work/box" && mv "$work/box" "$work/qen.out"
fi
first="$(grep -m1 -v '^$' "$work/qen.out" || true)"
[[ "$first" == *"Thank you for using"* ]] || fail "no farewell box on standard output"
[ "$(grep -c '[^ ]' "$work/qen.out")" = 8 ] || fail "the farewell box is not 8 lines"
cmp -s "$colors" "$work/COLORS.DAT" || fail "the colour file changed"
echo "ok: $ending"
