# Shared by the real-window tests: a private X server, the editor in a window
# on it, and waits that poll against a deadline (never a bare sleep).
# Source it; it sets an EXIT trap that stops what it started.

work="$(mktemp -d)"
xvfb_pid=""
qen_pid=""
# Other X clients started here (the window manager, a second window).
client_pids=()

stop_started() {
  if [ -n "$qen_pid" ] && kill -0 "$qen_pid" 2>/dev/null; then kill -KILL "$qen_pid" 2>/dev/null || true; fi
  local pid
  for pid in "${client_pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap stop_started EXIT

fail() {
  echo "FAIL: $*" >&2
  for f in "$work"/qen.out "$work"/qen.err; do
    [ -s "$f" ] && { echo "--- $(basename "$f"):" >&2; cat "$f" >&2; }
  done
  exit 1
}

# poll_until SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds.
poll_until() {
  local deadline=$((SECONDS + $1)); shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.05
  done
}

# Starts Xvfb on a free display (it writes the number it took when ready),
# 1280x1024x24 unless xvfb_screen names another screen.
start_display() {
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1280x1024x24}" -nolisten tcp -noreset \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  poll_until 20 grep -q '^[0-9]' "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n1 "$work/display")"
  unset WAYLAND_DISPLAY
  export SDL_VIDEODRIVER=x11
  # No sound card here; the editor runs silent.
  export SDL_AUDIODRIVER=dummy
}

# start_qen QEN ARGS...: in $qen_dir ($work unless set), output to
# $work/qen.out and qen.err. Job control on, so the editor keeps the default
# answer to SIGINT.
start_qen() {
  local qen=$1; shift
  set -m
  (cd "${qen_dir:-$work}" && exec "$qen" "$@" >"$work/qen.out" 2>"$work/qen.err") &
  qen_pid=$!
  set +m
}

wm_running() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# A light window manager: full screen needs one to give the window the
# screen's size. Exits 77 (skipped) when none is installed.
start_window_manager() {
  command -v evilwm >/dev/null || { echo "evilwm is not installed (scripts/setup installs it)" >&2; exit 77; }
  # "fixed" comes with xfonts-base; evilwm's default font needs a larger font set.
  evilwm -fn fixed >"$work/wm.log" 2>&1 &
  client_pids+=($!)
  poll_until 20 wm_running || fail "the window manager did not start: $(cat "$work/wm.log")"
}

# Prints the editor's window id once the window exists.
find_window() {
  local id
  id="$(timeout 20 xdotool search --sync --onlyvisible --name '^QEN' 2>/dev/null | head -n1)" ||
    fail "no QEN window appeared"
  [ -n "$id" ] || fail "no QEN window appeared"
  echo "$id"
}

shot_count=0
# A picture of the window that is not all one colour and was the same three
# times in a row: the editor has drawn its screen and waits.
screen_settled() {
  local wid=$1 shot="$work/shot.png" sum
  import -window "$wid" "$shot" 2>/dev/null || return 1
  sum="$(md5sum <"$shot")"
  if [ "$sum" = "${last_sum:-}" ]; then shot_count=$((shot_count + 1)); else shot_count=1; fi
  last_sum=$sum
  [ "$shot_count" -ge 3 ] && [ "$(convert "$shot" -format %k info:)" -gt 1 ]
}

wait_settled() {
  shot_count=0
  last_sum=""
  poll_until 30 screen_settled "$1" || fail "the window never showed a settled editor screen"
}

settled_unlike() { qen_ended || { screen_settled "$1" && ! cmp -s "$work/shot.png" "$2"; }; }

# wait_changed WID PICTURE: a settled screen other than PICTURE (one from
# before a key), so the editor has taken the key and gone on; a key sent
# sooner could be dropped with those typed during a command. Returns at
# once when the editor has ended (the caller looks).
wait_changed() {
  shot_count=0
  last_sum=""
  poll_until 30 settled_unlike "$1" "$2" || fail "the window never showed a settled screen after the key"
}

# Until the X server has seen a killed editor go, its window can still be
# found, and what follows would drive it.
window_gone() { ! xdotool getwindowname "$1" >/dev/null 2>&1; }

qen_ended() {
  ! kill -0 "$qen_pid" 2>/dev/null
}

# Sets qen_status once the editor has ended.
qen_status=""
wait_qen_exit() {
  poll_until 15 qen_ended || fail "qen did not end"
  qen_status=0
  wait "$qen_pid" || qen_status=$?
  qen_pid=""
}

# letterbox WIDTH HEIGHT: sets cw, ch, left, top, the largest 4:3 rectangle
# that fits a window of that size, centred, as the editor draws it (sizes
# rounded to the nearest pixel).
letterbox() {
  local width=$1 height=$2
  if (( width * 3 <= height * 4 )); then
    cw=$width; ch=$(( (width * 3 + 2) / 4 )); (( ch > height )) && ch=$height
  else
    ch=$height; cw=$(( (height * 4 + 1) / 3 )); (( cw > width )) && cw=$width
  fi
  left=$(( (width - cw) / 2 )); top=$(( (height - ch) / 2 ))
}
