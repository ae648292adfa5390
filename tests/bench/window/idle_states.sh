#!/usr/bin/env bash
# What the waiting editor costs in each of its waiting states (the main
# screen, a line entry, the clash question, the input-file prompt), beside
# the minimal SDL2 program blocked in SDL_WaitEvent on the same Xvfb over the
# same SECONDS (30 by default): wake-ups per second (voluntary and
# involuntary context switches of every thread, /proc/PID/task/*/status),
# the busiest thread's, the threads, and the CPU used (every thread's
# schedstat nanoseconds) as a percentage of one core.
#   idle_states.sh QEN SDL_REFERENCE COLORS_FILE [SECONDS]
set -euo pipefail
qen=$1 reference=$2 colors=$3 seconds=${4:-30}
. "$(dirname "$0")/bench_lib.sh"

start_display
SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "$reference" >/dev/null 2>&1 &
reference_pid=$!
client_pids+=("$reference_pid")
ref_wid="$(timeout 20 xdotool search --sync --onlyvisible --name '^QEN reference$' | head -n1)"
# Out of the editor's way, so its screen can be read.
xdotool windowmove --sync "$ref_wid" 1130 0
cp "$colors" "$work/colors.dat"
start_qen "$qen" colors.dat
wid="$(timeout 20 xdotool search --sync --onlyvisible --name '^QEN: ' | head -n1)"
wait_settled "$wid"
xdotool windowfocus --sync "$wid"

# PID: wake-ups of every thread as "TID COUNT" lines.
switches() {
  local task
  for task in /proc/"$1"/task/*; do
    awk -v t="${task##*/}" '/^(non)?voluntary_ctxt_switches/ {s += $2} END {print t, s}' "$task/status" 2>/dev/null || true
  done
}
nanoseconds() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {print s + 0}'; }

# measure STATE: both programs over the same span.
measure() {
  local state=$1 pid who start end
  declare -A n0
  for who in qen reference; do
    if [ $who = qen ]; then pid=$qen_pid; else pid=$reference_pid; fi
    switches "$pid" >"$work/$who.s0"
    n0[$who]=$(nanoseconds "$pid")
  done
  start=$(date +%s%N)
  sleep "$seconds"
  end=$(date +%s%N)
  for who in qen reference; do
    if [ $who = qen ]; then pid=$qen_pid; else pid=$reference_pid; fi
    switches "$pid" >"$work/$who.s1"
    local n1 elapsed
    n1=$(nanoseconds "$pid")
    elapsed=$((end - start))
    figure "idle.$state.$who.threads" "$(wc -l <"$work/$who.s1")"
    # Threads that came or went in the span count from zero.
    join -a 2 -e 0 -o 1.2,2.2 <(sort "$work/$who.s0") <(sort "$work/$who.s1") |
      awk -v e="$elapsed" '{w = $2 - $1; s += w; if (w > m) m = w} END {
        printf "idle.%s.%s.wakeups_per_second=%.2f\nidle.%s.%s.busiest_thread_wakeups_per_second=%.2f\n",
          state, who, s / (e / 1e9), state, who, m / (e / 1e9)}' state="$state" who="$who"
    figure "idle.$state.$who.cpu_percent" "$(awk -v n=$((n1 - ${n0[$who]})) -v e="$elapsed" 'BEGIN {printf "%.4f", 100 * n / e}')"
  done
}

step() { xdotool "$@"; wait_settled "$wid"; }

figure idle.seconds_per_state "$seconds"
measure main_screen
step key S
measure line_entry
step type --delay 40 Gray
step key Return
measure clash_question
step key n
step key F
step key I
measure input_prompt
xdotool key Escape
kill "$qen_pid" 2>/dev/null || true
