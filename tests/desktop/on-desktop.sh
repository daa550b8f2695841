#!/usr/bin/env bash
# Runs a program on an X server of its own with the openbox window manager, as a pupil's desktop
# would hold it; the server takes a free display by itself, and both are ended by their pids.
set -u
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
xvfb=$!
wm=""
cleanup() { [ -n "$wm" ] && kill "$wm" 2>/dev/null; kill "$xvfb" 2>/dev/null; wait 2>/dev/null; rm -rf "$dir"; }
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
[ -s "$dir/display" ] || { echo "on-desktop: the X server did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$dir/display")"
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
QT_QPA_PLATFORM=xcb "$@"
