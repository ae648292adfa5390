# Shared by the window measurements: the real-window helpers of the tests
# (a private Xvfb, the editor in it, settle waits) and figure printing.
# Source it; the caller uses set -euo pipefail.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/../../e2e/window_lib.sh"
. "$here/../../reliability/window_helpers.sh"

# figure NAME VALUE: one line of the figures scripts/bench prints.
figure() { echo "$1=$2"; }

# Median, smallest and largest of numbers on standard input.
spread() { sort -n | awk '{v[NR]=$1} END {printf "median %s, min %s, max %s (n=%d)", v[int((NR+1)/2)], v[1], v[NR], NR}'; }

# A colour file of n colours.
colour_file() {
  local n
  for ((n = 1; n <= $1; n++)); do printf '#declare C%d = color red 0.%02d green 0.50 blue 0.25\r\n' "$n" $((n % 100)); done
}
