#!/usr/bin/env bash
# Remakes platform/sdl/window_icon.cpp, the window's icon, from the desktop
# entry's icon packaging/qen.svg: a 32 x 32 RGBA rendering as data in the
# code, so the build needs no SVG renderer. Needs rsvg-convert
# (librsvg2-bin) and ImageMagick.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
size=32
png="$(mktemp --suffix=.png)"
trap 'rm -f "$png"' EXIT
rsvg-convert -w $size -h $size "$root/packaging/qen.svg" -o "$png"
{
  echo "// Made by tools/make_window_icon.sh from packaging/qen.svg; do not edit."
  echo '#include "platform/sdl/window_icon.h"'
  echo
  echo "// clang-format off"
  echo "const std::array<std::uint32_t, WindowIconSize * WindowIconSize> WindowIconPixels = {{"
  # One pixel as 0xAARRGGBB.
  convert "$png" -depth 8 rgba:- | od -An -v -tx1 -w4 |
    awk '{ printf "0x%s%s%s%su,%s", $4, $1, $2, $3, (NR % 6 == 0 ? "\n" : " ") } END { if (NR % 6) print "" }' |
    sed 's/^/    /; s/ $//'
  echo "}};"
  echo "// clang-format on"
} >"$root/platform/sdl/window_icon.cpp"
