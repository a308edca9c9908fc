#!/usr/bin/env bash
# Real-window smoke test: starts the client under a private Xvfb display
# on the mock backend, takes a screenshot of the screen and checks that the
# window drew itself: the mock page's light view background, not the
# server's black root.
# Usage: client_window_smoke.sh <client executable> <screenshot path>
set -euo pipefail
client=$1
shot=$2
for tool in Xvfb import convert; do
  command -v "$tool" >/dev/null || { echo "smoke: $tool is missing"; exit 1; }
done

display=":$((90 + RANDOM % 800))"
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
runtime=$(mktemp -d)
trap 'kill $client_pid $xvfb 2>/dev/null || true; rm -rf "$runtime"' EXIT
client_pid=
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

DISPLAY=$display XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb "$client" mock &
client_pid=$!
# A loaded machine may take a while to start a sanitizer build: look for the
# page's background for up to 20 s rather than once after a fixed wait.
centre=0
for _ in $(seq 40); do
  sleep 0.5
  kill -0 "$client_pid" 2>/dev/null || { echo "smoke: the client exited early"; exit 1; }
  DISPLAY=$display import -window root "$shot"
  centre=$(convert "$shot" -format '%[fx:int(255*min(p{640,360}.r,min(p{640,360}.g,p{640,360}.b)))]' info:)
  [ "$centre" -ge 240 ] && break
done
echo "smoke: darkest channel at the window's centre is $centre"
[ "$centre" -ge 240 ] || { echo "smoke: the window did not draw its light background"; exit 1; }
