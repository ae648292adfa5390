#!/usr/bin/env bash
# Without a display the editor says so in one line and ends with status 1.
#   no_display_test.sh QEN COLORS_FILE
set -euo pipefail
qen=$1 colors=$2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$colors" "$work/COLORS.DAT"
# A login session without a display.
mkdir -m 700 "$work/run"

status=0
(cd "$work" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$work/run" \
  timeout 20 "$qen" COLORS.DAT >"$work/out" 2>"$work/err") || status=$?

[ "$status" = 1 ] || { echo "FAIL: status $status, not 1" >&2; cat "$work/err" >&2; exit 1; }
[ "$(wc -l <"$work/err")" = 1 ] || { echo "FAIL: standard error is not one line:" >&2; cat "$work/err" >&2; exit 1; }
grep -q '^qen: cannot open a window: ' "$work/err" || { echo "FAIL: unexpected message" >&2; cat "$work/err" >&2; exit 1; }
[ ! -s "$work/out" ] || { echo "FAIL: output on standard output" >&2; exit 1; }
cmp -s "$colors" "$work/COLORS.DAT" || { echo "FAIL: the colour file changed" >&2; exit 1; }
echo "ok: $(cat "$work/err")"
