#!/usr/bin/env bash
# Lists the slowest build steps of a build directory from Ninja's log, so that
# anyone can see where the build's time goes.
#   tools/build_profile.sh [build-dir] [count]
# Only the newest run of each output counts. The wall times are those of a
# parallel build, so a step that overlapped others looks slower than it is
# alone; the order is still the one to work from.
set -euo pipefail
dir=${1:-build}
count=${2:-25}
log="$dir/.ninja_log"
[ -f "$log" ] || { echo "no Ninja log in $dir (build it first)" >&2; exit 1; }

awk -F '\t' -v count="$count" '
  /^#/ { next }
  { ms[$4] = $2 - $1 }
  END {
    total = 0; n = 0
    for (out in ms) { total += ms[out]; n++ }
    printf "%d steps, %.1f s of step time in all\n\n", n, total / 1000
    cmd = "sort -rn | head -n " count
    for (out in ms) printf "%8.2f s  %s\n", ms[out] / 1000, out | cmd
    close(cmd)
  }' "$log"
