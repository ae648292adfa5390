#!/usr/bin/env bash
# The window's three ways to draw, side by side on this machine's Xvfb: SDL's
# GL renderer, its software renderer on a GL-backed window framebuffer, and
# its software renderer on the window's own framebuffer (the default).
# For each: start-up to the complete frame (median of RUNS, 10 by default),
# peak resident memory and threads once the editor waits, and one full turn
# (the whole screen converted, scaled and shown) at 960 x 720 and full screen
# on a 3840 x 2160 display.
#   renderers.sh QEN WINDOW_PROBE TURN_BENCH EXAMPLE_FILE [RUNS]
set -euo pipefail
qen=$1 probe=$2 turn_bench=$3 example=$4 runs=${5:-10}
here="$(cd "$(dirname "$0")" && pwd)"

# name: SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION
renderers=("opengl:opengl:1" "software_on_gl_framebuffer:software:1" "software:software:0")

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

one_renderer() {
  local name=$1 driver=$2 acceleration=$3
  export SDL_RENDER_DRIVER=$driver SDL_FRAMEBUFFER_ACCELERATION=$acceleration
  bash -c '
    set -euo pipefail
    name=$1 qen=$2 probe=$3 turn_bench=$4 example=$5 runs=$6
    . "$7/bench_lib.sh"
    start_display
    cp "$example" "$work/example.dat"
    for ((run = 1; run <= runs; run++)); do
      (cd "$work" && "$probe" startup "$qen" example.dat) | sed -n "s/^startup.complete_ms=//p"
    done | sort -n | awk -v n="$name" "{v[NR]=\$1} END {printf \"renderer.%s.startup_complete_ms=%s\\n\", n, v[int((NR+1)/2)]}"
    start_qen "$qen" example.dat
    wid="$(find_window)"
    wait_settled "$wid"
    figure "renderer.$name.peak_rss_kb" "$(awk "\$1 == \"VmHWM:\" {print \$2}" /proc/$qen_pid/status)"
    figure "renderer.$name.threads" "$(ls /proc/$qen_pid/task | wc -l)"
    kill "$qen_pid"
    "$turn_bench" 2000 | sed -n -e "s/^turn.median_us=/renderer.$name.turn_960x720_median_us=/p" \
      -e "s/^turn.p90_us=/renderer.$name.turn_960x720_p90_us=/p" -e "s/^turn.renderer=/renderer.$name.sdl_renderer=/p"
  ' _ "$name" "$qen" "$probe" "$turn_bench" "$example" "$runs" "$here"
  bash -c '
    set -euo pipefail
    name=$1 turn_bench=$2
    . "$3/bench_lib.sh"
    xvfb_screen=3840x2160x24
    start_display
    start_window_manager
    "$turn_bench" 500 full | sed -n -e "s/^turn.window_pixels=/renderer.$name.full_screen_pixels=/p" \
      -e "s/^turn.median_us=/renderer.$name.turn_full_screen_median_us=/p" \
      -e "s/^turn.p90_us=/renderer.$name.turn_full_screen_p90_us=/p"
  ' _ "$name" "$turn_bench" "$here"
}

for entry in "${renderers[@]}"; do
  IFS=: read -r name driver acceleration <<<"$entry"
  one_renderer "$name" "$driver" "$acceleration"
done
