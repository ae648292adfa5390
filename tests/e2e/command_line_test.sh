#!/usr/bin/env bash
# The command line of the real binary, without a display: help and version
# on standard output with status 0; a refused line on standard error with
# status 1; none of them opens a window or creates a file.
#   command_line_test.sh QEN
set -euo pipefail
qen=$1
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# run NAME ARGS...: sets status; output in $work/NAME.out and .err.
run() {
  local name=$1; shift
  status=0
  (cd "$work/dir" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$qen" "$@" \
    >"$work/$name.out" 2>"$work/$name.err") || status=$?
}
fail() { echo "FAIL: $*" >&2; exit 1; }
mkdir "$work/dir"

for help in --help -h; do
  run help "$help"
  [ "$status" = 0 ] || fail "$help: status $status"
  [ "$(head -n1 "$work/help.out")" = "Usage: qen [OPTION]... [FILE]" ] || fail "$help: $(head -n1 "$work/help.out")"
  [ ! -s "$work/help.err" ] || fail "$help wrote to standard error: $(cat "$work/help.err")"
done

run version --version
[ "$status" = 0 ] || fail "--version: status $status"
[ "$(cat "$work/version.out")" = "qen (Mirovandeliquary) 2.0.0" ] || fail "--version: $(cat "$work/version.out")"

refused() {
  local expected=$1; shift
  run refused "$@"
  [ "$status" = 1 ] || fail "$*: status $status, not 1"
  [ ! -s "$work/refused.out" ] || fail "$*: output on standard output"
  [ "$(sed -n 1p "$work/refused.err")" = "$expected" ] || fail "$*: $(sed -n 1p "$work/refused.err")"
  [ "$(sed -n 2p "$work/refused.err")" = "Try 'qen --help'." ] || fail "$*: no hint"
  [ "$(wc -l <"$work/refused.err")" = 2 ] || fail "$*: more than two lines on standard error"
}
refused "qen: more than one file given ('a.dat', 'b.dat')" a.dat b.dat
refused "qen: unknown option '-x'" -x COLORS.DAT
refused "qen: unknown look 'blue' (--look=rendered or --look=written)" --look=blue COLORS.DAT
refused "qen: option '--look' needs rendered or written" COLORS.DAT --look

# Arguments reach the terminal escaped: no control character of theirs is
# sent raw.
escaped() {
  local expected=$1; shift
  run escaped "$@"
  [ "$status" = 1 ] || fail "$(printf %q "$*"): status $status, not 1"
  ! LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' "$work/escaped.err" ||
    fail "control characters reach the terminal: $(od -c "$work/escaped.err" | head -5)"
  grep -qF "$expected" "$work/escaped.err" || fail "not shown escaped: $(cat "$work/escaped.err")"
}
escaped "qen: unknown option '--\x1B]0;PWNED\x07'" $'--\e]0;PWNED\a'
escaped "qen: more than one file given ('a\x1B[2J.dat', 'b\x1B]0;x\x07.dat')" $'a\e[2J.dat' $'b\e]0;x\a.dat'

# A file named after an option, given after "--", is a file: without a
# display the editor gets as far as the window.
run dashes -- --help
[ "$status" = 1 ] && grep -q '^qen: cannot open a window' "$work/dashes.err" || fail "-- --help: $(cat "$work/dashes.err")"

[ -z "$(ls -A "$work/dir")" ] || fail "files were created: $(ls -A "$work/dir")"
echo "ok: help, version and refusals"
