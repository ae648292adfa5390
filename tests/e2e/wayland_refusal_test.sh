#!/usr/bin/env bash
# Where the editor cannot open a window on Wayland it says so in one line and
# ends with status 1: no compositor at all, and a compositor without a seat
# (weston's headless backend), on which SDL's own Wayland driver would crash.
#   wayland_refusal_test.sh QEN COLORS_FILE
set -euo pipefail
qen=$1 colors=$2
work="$(mktemp -d)"
weston_pid=""
trap '[ -z "$weston_pid" ] || { kill "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null || true; }; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v weston >/dev/null || { echo "weston is not installed (scripts/setup installs it)" >&2; exit 77; }
cp "$colors" "$work/COLORS.DAT"
mkdir -m 700 "$work/run"

# refused NAME PATTERN ENV...: the editor with that environment and no X
# says what the shell pattern matches.
refused() {
  local name=$1 expected=$2 status=0
  shift 2
  (cd "$work" && exec env -u DISPLAY "$@" XDG_RUNTIME_DIR="$work/run" SDL_AUDIODRIVER=dummy \
    timeout 20 "$qen" COLORS.DAT >"$work/out" 2>"$work/err") || status=$?
  [ "$status" = 1 ] || fail "$name: status $status, not 1: $(cat "$work/err")"
  [ "$(wc -l <"$work/err")" = 1 ] || fail "$name: standard error is not one line: $(cat "$work/err")"
  # shellcheck disable=SC2053
  [[ "$(cat "$work/err")" == $expected ]] || fail "$name: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "$name: output on standard output"
  echo "ok: $name: $(cat "$work/err")"
}

refused "no compositor" "qen: cannot open a window: no Wayland compositor answers at \'none\'" \
  SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY=none

XDG_RUNTIME_DIR="$work/run" weston --backend=headless-backend.so --use-pixman --socket=seatless --log="$work/weston.log" \
  >"$work/weston.out" 2>&1 &
weston_pid=$!
deadline=$((SECONDS + 20))
until [ -S "$work/run/seatless" ]; do
  [ $SECONDS -lt $deadline ] && kill -0 "$weston_pid" 2>/dev/null || fail "weston did not start: $(tail -5 "$work/weston.log")"
  sleep 0.05
done
refused "a compositor without a seat" \
  "qen: cannot open a window: the Wayland compositor has no seat (no keyboard or mouse)" \
  SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY=seatless
# Not named, it is left out; with no X display either, nothing shows a window.
refused "the session's seatless compositor" "qen: cannot open a window: no display found*" \
  -u SDL_VIDEODRIVER WAYLAND_DISPLAY=seatless
cmp -s "$colors" "$work/COLORS.DAT" || fail "the colour file changed"
