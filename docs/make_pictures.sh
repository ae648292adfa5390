#!/usr/bin/env bash
# Makes the pictures of docs/ with qen-shot: the editor on the in-memory
# machine, on the example colour file, each screen pixel a 5 x 6 block so the
# pictures have the 4:3 shape of the window.
#   docs/make_pictures.sh [BUILD_DIR]     (default: build)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
shot="${1:-$root/build}/qen-shot"
[ -x "$shot" ] || { echo "no $shot: build first" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

picture() {
  local name=$1; shift
  cp "$root/examples/COLORS.DAT" "$work/COLORS.DAT"
  (cd "$work" && "$shot" --aspect --file COLORS.DAT "$root/docs/$name" "$@")
}

# Twelve steps down the example file: Gold.
to_gold=()
for _ in $(seq 12); do to_gold+=(key Down); done

picture start.png
picture preview.png "${to_gold[@]}" key r key r key g key P
picture save.png "${to_gold[@]}" key r key r key g key P key S type "Old gold"
