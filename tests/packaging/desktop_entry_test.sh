#!/usr/bin/env bash
# The desktop entry is valid for the desktops' own checker, opens the file it
# is given, and offers the quiet start as an action.
#   desktop_entry_test.sh DESKTOP_FILE
set -euo pipefail
entry=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v desktop-file-validate >/dev/null ||
  { echo "desktop-file-validate is not installed (scripts/setup installs desktop-file-utils)" >&2; exit 77; }

desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"

# value GROUP KEY: the key's value in that group.
value() {
  sed -n "/^\[$1\]\$/,/^\[/{s/^$2=//p}" "$entry"
}
[ "$(value 'Desktop Entry' Exec)" = 'qen %f' ] || fail "the entry does not open the file it is given"
[ "$(value 'Desktop Entry' Actions)" = 'quiet;' ] || fail "no quiet action"
[ "$(value 'Desktop Action quiet' Name)" = 'Open without sounds' ] || fail "the action's name"
[ "$(value 'Desktop Action quiet' Exec)" = 'qen --quiet %f' ] || fail "the action does not start quietly"
echo "ok: a valid entry with the action 'Open without sounds'"
