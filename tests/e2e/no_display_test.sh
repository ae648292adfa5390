#!/usr/bin/env bash
# Without a display the editor says so in one line and ends with status 1,
# also when SDL_VIDEODRIVER is set but empty (that counts as not set).
#   no_display_test.sh QEN COLORS_FILE
set -euo pipefail
qen=$1 colors=$2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$colors" "$work/COLORS.DAT"
# A login session without a display.
mkdir -m 700 "$work/run"

for driver in unset empty; do
  settings=(-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER)
  [ "$driver" = empty ] && settings+=(SDL_VIDEODRIVER=)
  status=0
  (cd "$work" && exec env "${settings[@]}" XDG_RUNTIME_DIR="$work/run" \
    timeout 20 "$qen" COLORS.DAT >"$work/out" 2>"$work/err") || status=$?
  fail() { echo "FAIL (SDL_VIDEODRIVER $driver): $*" >&2; cat "$work/err" >&2; exit 1; }
  [ "$status" = 1 ] || fail "status $status, not 1"
  [ "$(wc -l <"$work/err")" = 1 ] || fail "standard error is not one line:"
  grep -q '^qen: cannot open a window: ' "$work/err" || fail "unexpected message"
  [ ! -s "$work/out" ] || fail "output on standard output"
  cmp -s "$colors" "$work/COLORS.DAT" || fail "the colour file changed"
  echo "ok (SDL_VIDEODRIVER $driver): $(cat "$work/err")"
done
