#!/usr/bin/env bash
# Imports a damaged exchange file the way a user does, under a real window manager on a virtual screen, and keeps a
# screenshot of the whole screen while the error is shown: the message must stand in front of the main window and
# of the import's progress dialog. Needs Xvfb, openbox, xdotool and ImageMagick (scripts/setup.sh test).
#   scripts/wm-screenshot.sh <grundora executable> <output .png>
set -euo pipefail
program=$(realpath "$1")
output=$(realpath -m "$2")
for tool in Xvfb openbox xdotool import; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed" >&2; exit 0; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
# openbox places every new window itself (no interactive placement) and keeps dialogs over their owners.
HOME=$work openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

printf '<?xml version="1.0"?><ボーリング情報>' >"$work/broken.xml"
mkdir -p "$work/home"
# A sanitized build reads its options here; the leak check has nothing to say about a killed program.
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 \
  "$program" >"$work/grundora.log" 2>&1 &
pids+=($!)

main=$(xdotool search --sync --onlyvisible --name '^Grundora$' | head -1)
xdotool windowactivate --sync "$main"
sleep 1
# ファイル(&F) > 柱状図からインポート(&I), the file's path into the file dialog, the import choice as offered.
xdotool key --window "$main" alt+f
sleep 0.5
xdotool key i
sleep 2
xdotool type --delay 20 "$work/broken.xml"
xdotool key Return
sleep 2
# The import choice: its focused first button (into the boring shown, which is empty).
xdotool key space
sleep 3

import -window root "$output"
echo "active window: $(xdotool getactivewindow getwindowname 2>/dev/null || echo none)"
echo "screenshot: $output"
