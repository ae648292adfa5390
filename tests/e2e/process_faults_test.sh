#!/usr/bin/env bash
# The real editor in a process that meets the limits of a busy desktop:
#   size_limit     a file-size limit (ulimit -f) that a save would pass: the
#                  save fails like any failing write, the file stays as it
#                  was, and the editor goes on and ends through the box
#   closed_output  standard output a pipe whose reader has gone (qen | head
#                  -c0): Esc still ends with status 0
#   raw_error      a video driver name with control characters: the error
#                  message shows them escaped, never raw
#   huge_load      SIGTERM while a 200 MB file loads: the load ends and the
#                  run with it, through the farewell box, status 0
#   process_faults_test.sh QEN WINDOW_LIB HELPERS CASE
set -euo pipefail
qen=$1
. "$2"
. "$3"
case_name=$4

colour_file() {
  # Exactly 1024 bytes, the limit of ulimit -f 1: any save passes it.
  local head=$'#declare Base = color red 0.8 green 0.5 blue 0.2\r\n'
  printf '%s// %s\r\n' "$head" "$(printf '%*s' $((1024 - ${#head} - 5)) '' | tr ' ' '-')" >"$work/colors.dat"
  [ "$(stat -c %s "$work/colors.dat")" = 1024 ] || fail "the colour file is not 1024 bytes"
  cp "$work/colors.dat" "$work/before.dat"
}

end_with_escape() {
  wait_settled "$wid"
  xdotool key Escape
  wait_qen_exit
  [ "$qen_status" = 0 ] || fail "exit status $qen_status, not 0"
}

case "$case_name" in
  size_limit)
    start_display
    colour_file
    set -m
    (cd "$work" && ulimit -f 1 && exec "$qen" colors.dat >"$work/qen.out" 2>"$work/qen.err") &
    qen_pid=$!
    set +m
    wid="$(find_window)"
    wait_settled "$wid"
    xdotool windowfocus --sync "$wid"
    save_colour "$wid" Teal warm
    cp "$work/shot.png" "$work/entry.png"
    xdotool key Return
    wait_changed "$wid" "$work/entry.png"
    kill -0 "$qen_pid" 2>/dev/null || { wait_qen_exit; fail "the save ended the editor with status $qen_status"; }
    cmp -s "$work/before.dat" "$work/colors.dat" || fail "the colour file changed"
    end_with_escape
    grep -q "Thank you for using" "$work/qen.out" || fail "no farewell box"
    ;;
  closed_output)
    start_display
    colour_file
    exec {sink}> >(exec head -c0)
    set -m
    (cd "$work" && exec "$qen" colors.dat >&"$sink" 2>"$work/qen.err") &
    qen_pid=$!
    set +m
    exec {sink}>&-
    wid="$(find_window)"
    xdotool windowfocus --sync "$wid"
    end_with_escape
    cmp -s "$work/before.dat" "$work/colors.dat" || fail "the colour file changed"
    ;;
  raw_error)
    status=0
    (cd "$work" && exec env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=$'\e[2J\e]0;owned\a\tx' \
      timeout 20 "$qen" colors.dat >"$work/qen.out" 2>"$work/qen.err") || status=$?
    [ "$status" = 1 ] || fail "status $status, not 1"
    grep -q '^qen: cannot open a window: ' "$work/qen.err" || fail "unexpected message"
    ! LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' "$work/qen.err" || fail "control characters reach the terminal: $(od -c "$work/qen.err" | head)"
    grep -qF '\x1B[2J\x1B]0;owned\x07\x09x' "$work/qen.err" || fail "the driver name is not shown escaped"
    ;;
  huge_load)
    start_display
    truncate -s 200M "$work/huge.dat"
    start_qen "$qen" huge.dat
    find_window >/dev/null
    kill -TERM "$qen_pid"
    poll_until 120 qen_ended || fail "qen did not end"
    wait_qen_exit
    [ "$qen_status" = 0 ] || fail "exit status $qen_status, not 0"
    grep -q "Thank you for using" "$work/qen.out" || fail "no farewell box"
    ;;
  *) fail "unknown case $case_name" ;;
esac
echo "ok: $case_name"
