#!/usr/bin/env bash
# Makes the pictures of docs/ with qen-shot: the editor on the in-memory
# machine, in the states rendered_start, rendered_preview, preview and save of
# tests/golden/states (the list the golden screens are kept from), each screen
# pixel a 5 x 6 block so the pictures have the 4:3 shape of the window.
#   docs/make_pictures.sh [BUILD_DIR [OUT_DIR]]     (default: build docs)
# Relative folders are taken from the current directory.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
out="${2:-$root/docs}"
[ -x "$build/qen-shot" ] || { echo "no $build/qen-shot: build first" >&2; exit 1; }
mkdir -p "$out"
shot="$(cd "$build" && pwd)/qen-shot"
out="$(cd "$out" && pwd)"

# The steps of each state of the list, by name.
declare -A steps=()
name=
while IFS= read -r line; do
  read -r first _ <<< "$line"
  case $first in '' | '#'*) continue ;; esac
  case $line in
    [[:blank:]]*)
      [ -n "$name" ] || { echo "tests/golden/states: steps before the first name" >&2; exit 1; }
      steps[$name]+=" $line" ;;
    *) name=$first; steps[$name]="${line#"$first"}" ;;
  esac
done < "$root/tests/golden/states"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The steps are words of the list: split on blanks, never globbed. A state's
# options (words that begin with --) go before the picture's name.
set -f
for name in rendered_start rendered_preview preview save; do
  [ -n "${steps[$name]+set}" ] || { echo "no state $name in tests/golden/states" >&2; exit 1; }
  # shellcheck disable=SC2206
  words=(${steps[$name]})
  options=()
  while [ ${#words[@]} -gt 0 ] && [[ ${words[0]} == --* ]]; do
    options+=("${words[0]}")
    words=("${words[@]:1}")
  done
  cp "$root/examples/COLORS.DAT" "$work/COLORS.DAT"
  (cd "$work" && "$shot" --aspect --file COLORS.DAT "${options[@]}" "$out/$name.png" "${words[@]}")
done
