#!/usr/bin/env bash
# The editor in a real window, ended one way; the farewell box must be on
# standard output and the exit status 0.
#   farewell_test.sh QEN COLORS_FILE CLOSE_TOOL escape|sigint|sigterm|close
set -euo pipefail
qen=$1 colors=$2 close_tool=$3 ending=$4
. "$(dirname "$0")/window_lib.sh"

if [ "$ending" = sigint ] && (( 0x$(awk '/^SigIgn/ {print $2}' /proc/self/status) & 2 )); then
  echo "SIGINT is ignored in this environment; nothing to test" >&2
  exit 77
fi

start_display
cp "$colors" "$work/COLORS.DAT"
start_qen "$qen" COLORS.DAT
wid="$(find_window)"
wait_settled "$wid"

case "$ending" in
  escape)
    xdotool windowfocus --sync "$wid"
    xdotool key Escape ;;
  sigint) kill -INT "$qen_pid" ;;
  sigterm) kill -TERM "$qen_pid" ;;
  close) "$close_tool" "$wid" ;;
  *) fail "unknown ending $ending" ;;
esac

wait_qen_exit
[ "$qen_status" = 0 ] || fail "exit status $qen_status, not 0"
first="$(grep -m1 -v '^$' "$work/qen.out" || true)"
[[ "$first" == *"Thank you for using"* ]] || fail "no farewell box on standard output"
[ "$(grep -c '[^ ]' "$work/qen.out")" = 8 ] || fail "the farewell box is not 8 lines"
cmp -s "$colors" "$work/COLORS.DAT" || fail "the colour file changed"
echo "ok: $ending"
