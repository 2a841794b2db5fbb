#!/usr/bin/env bash
# Measures how long the real window leaves its event loop unturned on a large survey, under Xvfb with openbox, by
# the _NET_WM_PING probe of pingwindow.c, through the keys a user presses: a fresh program opening the survey by
# ファイル > 開く, then the preview's first opening; a fresh program opening it from 最近使用したファイル; a fresh
# program making a new survey from every exchange file of a folder (when one is given); then, in a program that
# holds the survey, the survey opened again, keystrokes in the boring name edit with the preview open, the tab keys
# in both windows. Prints the longest wait of each step and keeps screenshots in the output folder. Not part of
# the tests.
#   scripts/wm-latency.sh <grundora executable> <survey .gdx> <output folder> [<folder of exchange files>]
# Run it as a measurement: flock /tmp/bench.lock taskset -c 0,1 scripts/wm-latency.sh ...
set -euo pipefail
program=$(realpath "$1")
survey=$(realpath "$2")
output=$(realpath -m "$3")
exchange=${4:+$(realpath "$4")}
here=$(dirname "$(realpath "$0")")
for tool in Xvfb openbox xdotool import cc; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed" >&2; exit 0; }
done
mkdir -p "$output"

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cc -O2 -o "$work/pingwindow" "$here/pingwindow.c" -lX11
display=:${GRUNDORA_WM_DISPLAY:-57}
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
HOME=$work openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

mkdir -p "$work/home"
grundora=
main=
# A fresh program (the home, with its recent list, stays from one to the next) and its main window.
startProgram() {
  HOME=$work/home XDG_CONFIG_HOME=$work/home/.config QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 \
    "$program" >>"$work/grundora.log" 2>&1 &
  grundora=$!
  pids+=("$grundora")
  main=$(xdotool search --sync --onlyvisible --name '^Grundora$' | head -1)
  xdotool windowactivate --sync "$main"
  sleep 1
}
# Ends the program without its questions (an import leaves the survey unsaved).
stopProgram() {
  kill "$grundora" 2>/dev/null || true
  wait "$grundora" 2>/dev/null || true
  sleep 1
}

probe=
startProbe() {
  "$work/pingwindow" "$1" >"$work/probe.txt" &
  probe=$!
}
# Stops the probe and prints the step's longest wait.
stopProbe() {
  kill -INT "$probe"
  wait "$probe" || true
  echo "$1: $(tail -1 "$work/probe.txt")"
  grep -v '^pings' "$work/probe.txt" | sed 's/^/    /' || true
}
# The processor time the program has used, in clock ticks.
cpuTicks() {
  awk '{ print $14 + $15 }' "/proc/$grundora/stat"
}
# Waits until the program has used next to no processor time for a second (two half seconds of at most 20 ms).
untilIdle() {
  local quiet=0 before now
  before=$(cpuTicks)
  for _ in $(seq 1200); do
    sleep 0.5
    now=$(cpuTicks)
    if [ $((now - before)) -le 2 ]; then quiet=$((quiet + 1)); else quiet=0; fi
    before=$now
    [ "$quiet" -ge 2 ] && return 0
  done
}
# Waits until the work is done: the progress dialog (captioned as the program, up after half a second, and not
# there between the reading and the making of the tabs) gone and the program idle; the main window is then named
# after the survey or marked changed.
untilSettled() {
  for _ in $(seq 1200); do
    untilIdle
    xdotool search --onlyvisible --name '^Grundora$' >/dev/null 2>&1 || return 0
  done
}
# Opens the survey through the file dialog and waits until the window names it and answers again.
openSurvey() {
  xdotool key --window "$main" ctrl+o
  sleep 1.5
  xdotool type --delay 10 "$survey"
  xdotool key Return
  untilSettled
}
# Opens the first recent file (ファイル > 最近使用したファイル > 1).
openRecent() {
  xdotool key --window "$main" alt+f
  sleep 0.5
  xdotool key h
  sleep 0.5
  xdotool key 1
  untilSettled
}
# 新規作成 > 柱状図をインポートして新規作成 with every file of the exchange folder chosen in the file dialog.
chooseExchangeFiles() {
  xdotool key --window "$main" ctrl+n
  sleep 1
  xdotool key Tab space
  sleep 1.5
  xdotool type --delay 10 "$exchange/"
  xdotool key Return
  sleep 3
  # From the file name to the list of files, all of them chosen.
  xdotool key shift+Tab ctrl+a
  # On two busy cores the dialog takes seconds to name 5,000 chosen files.
  sleep 1
  untilIdle
}
# The chosen files read into the new survey.
importChosen() {
  xdotool key Return
  untilSettled
}
# The first visible window whose name matches, waiting up to 20 s.
findWindow() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 | grep . && return 0
    sleep 0.2
  done
  echo "no window named $1" >&2
  exit 1
}
# Opens the preview by its menu and waits for its first chart.
openPreview() {
  xdotool key --window "$main" alt+p
  sleep 0.5
  xdotool key d
  preview=$(findWindow '^土性図')
  sleep 4
}

startProgram
startProbe "$main"
start=$(date +%s.%N)
openSurvey
sleep 2
stopProbe "first open by ファイル > 開く in a fresh program (until it settled, $(echo "$(date +%s.%N) - $start" | bc) s)"
import -window root "$output/first-open.png"
startProbe "$main"
openPreview
stopProbe "preview's first opening"
import -window root "$output/preview-first.png"
stopProgram

startProgram
startProbe "$main"
start=$(date +%s.%N)
openRecent
sleep 2
stopProbe "first open by 最近使用したファイル in a fresh program (until it settled, $(echo "$(date +%s.%N) - $start" | bc) s)"
import -window root "$output/first-open-recent.png"
stopProgram

if [ -n "$exchange" ]; then
  startProgram
  # Selecting thousands of files is the file dialog's own work, measured apart from the import.
  startProbe "$main"
  chooseExchangeFiles
  stopProbe "choosing $(ls "$exchange" | wc -l) exchange files in the file dialog"
  import -window root "$output/import-chosen.png"
  startProbe "$main"
  start=$(date +%s.%N)
  importChosen
  sleep 2
  stopProbe "new survey from $(ls "$exchange" | wc -l) exchange files in a fresh program (until it settled, $(echo "$(date +%s.%N) - $start" | bc) s)"
  import -window root "$output/import-new.png"
  stopProgram
fi

# A program that holds the survey: the reopen sets captions over tabs already there.
startProgram
openSurvey
sleep 3
startProbe "$main"
start=$(date +%s.%N)
openSurvey
sleep 2
stopProbe "reopen (until it settled, $(echo "$(date +%s.%N) - $start" | bc) s)"
import -window root "$output/main-tabs.png"

startProbe "$main"
openPreview
stopProbe "preview open"
import -window root "$output/preview-open.png"
# Back to the main window, where the boring name edit kept the focus.
xdotool windowactivate --sync "$main"
sleep 1
startProbe "$main"
xdotool type --delay 300 "xyzxyz"
for _ in 1 2 3 4 5 6; do xdotool key BackSpace; sleep 0.3; done
sleep 1
stopProbe "keystrokes in the boring name (12 keys, preview open)"

xdotool windowactivate --sync "$preview"
sleep 1
startProbe "$main"
for key in ctrl+Tab ctrl+Tab ctrl+Tab ctrl+shift+Tab ctrl+shift+Tab ctrl+shift+Tab ctrl+shift+Tab ctrl+Tab; do
  xdotool key "$key"
  sleep 0.4
done
sleep 1
stopProbe "tab keys in the preview (8 keys)"
import -window root "$output/preview-tabkeys.png"

# The main window's boring tabs take the keys once a click gave them the focus (the first tab, below the headers).
xdotool windowactivate --sync "$main"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove --window "$main" 30 "${GRUNDORA_WM_TAB_Y:-62}" click 1
sleep 1
startProbe "$main"
for key in ctrl+Tab ctrl+Tab End Home ctrl+shift+Tab ctrl+shift+Tab End ctrl+Tab; do
  xdotool key "$key"
  sleep 0.4
done
sleep 1
stopProbe "tab keys in the main window (8 keys)"
import -window root "$output/main-tabkeys.png"
