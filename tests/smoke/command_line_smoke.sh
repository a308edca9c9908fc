#!/usr/bin/env bash
# Help and version are answered without a display: with no X server to reach,
# a client that opened a window would abort instead.
# Usage: command_line_smoke.sh <client executable> <version>
set -uo pipefail
client=$1
version=$2
failed=0

expect() {  # expect <expected first line> <args...>
  local want=$1; shift
  local out rc
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$client" "$@" 2>&1); rc=$?
  if [ $rc -ne 0 ] || [ "$(head -n1 <<<"$out")" != "$want" ]; then
    echo "command line: '$*' gave exit code $rc and:"; echo "$out" | head -n5
    failed=1
  fi
}

expect "Usage: ombex [--debug] [PAGE_URL [PID_FILE [ASSETS_DIR]]]" --help
expect "Usage: ombex [--debug] [PAGE_URL [PID_FILE [ASSETS_DIR]]]" -h
expect "Usage: ombex [--debug] [PAGE_URL [PID_FILE [ASSETS_DIR]]]" --debug --help
expect "ombex $version" --version
exit $failed
