#!/usr/bin/env bash
# The editor (on the in-memory machine, through qen-shot) killed with SIGKILL
# at the entry of each system call of one save, one run per call (strace's
# fault injection). After every kill the file must hold what it held before,
# byte for byte, or that and the whole new line after it: never a half line,
# never a byte of the old file changed (a byte 26 included).
#   kill_during_save_test.sh QEN_SHOT
set -euo pipefail
shot="$(realpath "$1")"
command -v strace >/dev/null || { echo "FAIL: strace is not installed (scripts/setup installs it)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

base=$'#declare Base = color red 0.8 green 0.5 blue 0.2'
line=$'#declare Teal = color red 0.80 green 0.50 blue 0.20 // c QEN designed color\r\n'
# Text after a byte 26, which the ray tracer reads on past.
marked=$'\x1a'"$(printf 'old text %.0s' 1 2 3 4 5 6 7)"$'\r\n'
save=(key S type Teal key Enter type c key Enter)

# Each fixture: its name, the file before, what reads back after the save.
labels=("a byte 26 with text after it" "no line end at the end")
befores=("$base"$'\r\n'"$marked" "$base")
afters=("$base"$'\r\n'"$marked$line" "$base"$'\r\n'"$line")

# The leak checker of a sanitizer build cannot run under a tracer.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

run_save() {
  (cd "$work/run" && exec "$@" "$shot" --file colors.dat "$work/out.png" "${save[@]}") >/dev/null 2>"$work/run.err"
}

# Prints "call number" for every system call made from the output file's
# open to its close, numbered per call as strace's injection counts them.
save_calls() {
  awk '
    /^[a-z_0-9]+\(/ {
      name = substr($0, 1, index($0, "(") - 1)
      seen[name]++
      if (!inside && name == "openat" && $0 ~ /"colors.dat", O_(RDWR|WRONLY)/) {
        inside = 1; fd = $NF
      }
      if (inside) print name, seen[name]
      if (inside && name == "close" && $0 ~ "^close\\(" fd "\\)") exit
    }' "$1"
}

rounds=0
for f in "${!labels[@]}"; do
  label=${labels[f]} before=${befores[f]} after=${afters[f]}
  rm -rf "$work/run"; mkdir "$work/run"
  printf '%s' "$before" >"$work/run/colors.dat"
  old_bytes="$(cat "$work/run/colors.dat"; echo x)"; old_bytes=${old_bytes%x}

  run_save strace -qq -o "$work/trace.log" || fail "$label: the save without a kill failed: $(cat "$work/run.err")"
  got="$(cat "$work/run/colors.dat"; echo x)"; got=${got%x}
  [ "$got" = "$after" ] || fail "$label: the save without a kill gave $(printf '%s' "$got" | od -c | tail -5)"
  save_calls "$work/trace.log" >"$work/calls"
  [ -s "$work/calls" ] || fail "$label: no save found in the trace"

  while read -r call number; do
    printf '%s' "$before" >"$work/run/colors.dat"
    status=0
    # (the shell's own "Killed" note goes to /dev/null with it)
    { run_save strace -qq -o /dev/null -e inject="$call":signal=KILL:when="$number"; } 2>/dev/null || status=$?
    [ "$status" = 137 ] || fail "$label: not killed at $call #$number (status $status)"
    got="$(cat "$work/run/colors.dat"; echo x)"; got=${got%x}
    if [ "$got" != "$old_bytes" ] && [ "$got" != "$after" ]; then
      fail "$label: killed at $call #$number, the file reads $(printf '%s' "$got" | od -c | tail -6)"
    fi
    rounds=$((rounds + 1))
  done <"$work/calls"
  echo "ok: $label: killed at each of $(wc -l <"$work/calls") calls: $(awk '{print $1}' "$work/calls" | tr '\n' ' ')"
done
echo "ok: $rounds kills, every file read back whole"
