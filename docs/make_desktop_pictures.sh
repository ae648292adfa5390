#!/usr/bin/env bash
# Makes the pictures of docs/ that show the editor among a desktop's things:
#   start-4k.png         the real window as it opens on a 3840 x 2160 X screen
#                        (Xvfb, with the light window manager of the window
#                        tests), the whole screen at half size
#   wayland-window.png   the real window as a native Wayland client of weston,
#                        with the title bar the decoration plugin draws: the
#                        whole of weston's output
#   tab-completion.png   the input file prompt after two Tabs in a folder of
#                        names that begin alike (qen-shot, as make_pictures.sh)
# The two desktops are started as the window tests start them
# (tests/e2e/window_lib.sh and wayland_lib.sh); they need what scripts/setup
# installs: xvfb, evilwm, xfonts-base, xdotool, imagemagick, weston and
# libdecor-0-plugin-1-cairo.
#   docs/make_desktop_pictures.sh [BUILD_DIR [OUT_DIR]]     (default: build docs)
# Relative folders are taken from the current directory.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
out="${2:-$root/docs}"
for tool in qen qen-shot; do
  [ -x "$build/$tool" ] || { echo "no $build/$tool: build first" >&2; exit 1; }
done
mkdir -p "$out"
qen="$(cd "$build" && pwd)/qen"
shot="$(cd "$build" && pwd)/qen-shot"
out="$(cd "$out" && pwd)"
e2e="$root/tests/e2e"

# Each desktop in a subshell of its own: the library's EXIT trap stops what
# it started and removes its folder.

# The window on a 4K screen, once it shows a settled screen.
(
  xvfb_screen=3840x2160x24
  . "$e2e/window_lib.sh"
  start_display
  start_window_manager
  cp "$root/examples/COLORS.DAT" "$work/COLORS.DAT"
  start_qen "$qen" COLORS.DAT
  wid="$(find_window)"
  wait_settled "$wid"
  xdotool getwindowgeometry "$wid" | sed -n 's/^ *Geometry: /start-4k.png: the window is /p; s/^ *Position: \([0-9,]*\).*/start-4k.png: at \1/p'
  echo "start-4k.png: its title is '$(xdotool getwindowname "$wid")'"
  import -window root "$work/screen.png"
  convert "$work/screen.png" -resize 50% -strip "$out/start-4k.png"
)

# The window under weston, once the title bar is drawn above it and weston's
# output has settled.
(
  . "$e2e/window_lib.sh"
  . "$e2e/wayland_lib.sh"
  start_display
  start_weston
  cp "$root/examples/COLORS.DAT" "$work/COLORS.DAT"
  start_qen env -u DISPLAY WAYLAND_DISPLAY=$weston_socket SDL_VIDEODRIVER=wayland "$qen" COLORS.DAT
  # What is not weston's background: the window with its decoration, as
  # WIDTHxHEIGHT+LEFT+TOP.
  window_box() {
    convert "$1" -fill black +opaque "#$background" -fill white -opaque "#$background" -negate -format %@ info:
  }
  # The decoration draws its title bar again once the window is active and
  # knows the output's scale. A settled output where the window is taller
  # than its 4:3 inside by more than a frame: the title bar is there.
  with_title_bar() {
    local width height
    screen_settled "$wid" || return 1
    IFS='x+' read -r width height _ < <(window_box "$work/shot.png")
    [ $((height * 4)) -gt $((width * 3 + 96)) ]
  }
  shot_count=0
  last_sum=""
  poll_until 30 with_title_bar || fail "weston's output never showed the window with its title bar"
  cp "$work/shot.png" "$out/wayland-window.png"
  # Where the window with its title bar is: all that is not the background.
  echo "wayland-window.png: the window with its decoration is $(window_box "$work/shot.png")"
)

# Tab at the input file prompt: the first completes the part the names share,
# the second lists them on the message line.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root/examples/COLORS.DAT" "$work/COLORS.DAT"
for name in warm.dat warm2.dat cool.dat; do cp "$root/examples/COLORS.DAT" "$work/$name"; done
mkdir "$work/warmer"
(cd "$work" && "$shot" --aspect --file COLORS.DAT "$out/tab-completion.png" \
  key F type I type w key Tab key Tab)
