#!/usr/bin/env bash
# CPU time the real editor uses while it waits for a command in its window,
# over SECONDS (10 by default), as a percentage of one core: from the clock
# ticks of /proc/PID/stat (utime + stime, all threads) and, finer, from the
# nanoseconds of every thread's schedstat. Also the wake-ups per second.
#   idle_cpu.sh QEN COLORS_FILE [SECONDS]
set -euo pipefail
qen=$1 colors=$2 seconds=${3:-10}
. "$(dirname "$0")/bench_lib.sh"

start_display
cp "$colors" "$work/colors.dat"
start_qen "$qen" colors.dat
wid="$(find_window)"
wait_settled "$wid"

ticks() { awk '{print $14 + $15}' "/proc/$qen_pid/stat"; }
nanoseconds() { cat /proc/"$qen_pid"/task/*/schedstat | awk '{s += $1} END {print s}'; }
switches() { cat /proc/"$qen_pid"/task/*/status | awk '/^voluntary_ctxt_switches/ {s += $2} END {print s}'; }
t0=$(ticks) n0=$(nanoseconds) s0=$(switches) start=$(date +%s%N)
sleep "$seconds"
t1=$(ticks) n1=$(nanoseconds) s1=$(switches) end=$(date +%s%N)
elapsed_ns=$((end - start))
hz=$(getconf CLK_TCK)
figure idle.seconds "$seconds"
figure idle.threads "$(ls /proc/"$qen_pid"/task | wc -l)"
figure idle.cpu_percent_from_ticks "$(awk -v t=$((t1 - t0)) -v hz="$hz" -v s="$seconds" 'BEGIN {printf "%.2f", 100 * t / hz / s}')"
figure idle.cpu_percent_from_schedstat "$(awk -v n=$((n1 - n0)) -v e="$elapsed_ns" 'BEGIN {printf "%.3f", 100 * n / e}')"
figure idle.wakeups_per_second "$(awk -v w=$((s1 - s0)) -v e="$elapsed_ns" 'BEGIN {printf "%.0f", w / (e / 1e9)}')"
xdotool windowfocus --sync "$wid"
xdotool key Escape
wait_qen_exit
