#!/usr/bin/env bash
# Starts the program under Xvfb with openbox once a case, under an address-space limit in MiB (ulimit -v) or with
# only the start-up heap reserve's allocation refused ("refuse", a preload built here), and goes through what a user
# does first: the start and its idle warm-up, ファイル > 開く and Escape, then ファイル > 開く of a survey. Each box the
# program shows is kept as a screenshot and answered with OK. Prints a line a case (also <out dir>/table.tsv): the
# main window shown, the file dialog shown, the survey opened, the boxes shown (phase: screenshot), how it ended.
# Cores of a death are kept in <out dir>/<case>/ when CORES=1 (core_pattern "core"). Not part of the tests.
#   scripts/wm-lowmemory.sh <grundora executable> <survey.gdx> <out dir> <case>...
set -uo pipefail
program=$(realpath "$1")
survey=$(realpath "$2")
out=$(realpath -m "$3")
shift 3
for tool in Xvfb openbox xdotool xprop import cc; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed" >&2; exit 0; }
done
mkdir -p "$out"
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The reserve's size (platform::kStartUpHeapReserve) refused, every other allocation left to the C library.
cat >"$work/refusereserve.c" <<'SHIM'
#include <errno.h>
#include <stddef.h>
extern void *__libc_malloc(size_t);
void *malloc(size_t size)
{
    if (size == ((size_t)24 << 20)) {
        errno = ENOMEM;
        return NULL;
    }
    return __libc_malloc(size);
}
SHIM
cc -O2 -shared -fPIC -o "$work/refusereserve.so" "$work/refusereserve.c"

display=:$((200 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
mkdir -p "$work/openbox"
HOME=$work/openbox openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

pid=
alive() { kill -0 "$pid" 2>/dev/null; }
# The program's visible windows of a type (NORMAL, DIALOG): "id width name" lines.
windows() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$pid" --name '.' 2>/dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q "_$1" || continue
    echo "$w $(xdotool getwindowgeometry "$w" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p') $(xdotool getwindowname "$w")"
  done
}
# The main window: the wide one of normal type (a box without an owner is of normal type too).
mainWindow() { windows NORMAL | awk '$2 >= 600 { print $1; exit }'; }
# The boxes up (titled "Grundora", narrow): a screenshot each, then OK.
boxes=()
answer() {
  local phase=$1 w width name n=0
  while alive && [ $n -lt 5 ]; do
    read -r w width name < <( { windows DIALOG; windows NORMAL; } | awk '$2 < 600 && $3 == "Grundora"' | head -1)
    [ -n "${w:-}" ] || break
    n=$((n + 1))
    import -window root "$dir/$phase-box$n.png" 2>/dev/null
    boxes+=("$phase: $phase-box$n.png")
    xdotool windowactivate --sync "$w" 2>/dev/null
    sleep 0.3
    xdotool key Return
    sleep 1
    w=
  done
}

for case in "$@"; do
  dir=$out/$case
  mkdir -p "$dir" "$work/home-$case"
  boxes=()
  started=no dialog=no opened=no phase=start
  limit=unlimited preload=
  if [ "$case" = refuse ]; then preload=$work/refusereserve.so; else limit=$((case * 1024)); fi
  (
    cd "$dir" || exit 1
    ulimit -v "$limit"
    [ -n "${CORES:-}" ] && ulimit -c unlimited
    exec env HOME="$work/home-$case" XDG_CONFIG_HOME="$work/home-$case/.config" QT_QPA_PLATFORM=xcb \
      ${preload:+LD_PRELOAD=$preload} "$program"
  ) >"$dir/grundora.log" 2>&1 &
  pid=$!
  main=
  for _ in $(seq 150); do
    alive || break
    main=$(mainWindow)
    [ -n "$main" ] && break
    sleep 0.1
  done
  # The idle warm-up runs in the first seconds; whatever it shows is answered.
  sleep 3
  answer start
  sleep 2
  answer start
  [ -z "$main" ] && alive && main=$(mainWindow)
  [ -n "$main" ] && started=yes
  if alive && [ -n "$main" ]; then
    phase=dialog
    xdotool windowactivate --sync "$main" 2>/dev/null
    sleep 0.5
    xdotool key alt+f
    sleep 0.7
    xdotool key o
    sleep 3
    alive && windows DIALOG | grep -q . && dialog=yes
    import -window root "$dir/dialog.png" 2>/dev/null
    sleep 3
    alive && xdotool key Escape
    sleep 1.5
    answer dialog
  fi
  if alive && [ -n "$main" ]; then
    phase=survey
    xdotool windowactivate --sync "$main" 2>/dev/null
    sleep 0.5
    xdotool key alt+f
    sleep 0.7
    xdotool key o
    sleep 2.5
    xdotool type --delay 10 "$survey"
    sleep 0.3
    xdotool key Return
    for _ in $(seq 30); do
      alive || break
      xdotool getwindowname "$main" 2>/dev/null | grep -qF "$(basename "$survey")" && break
      sleep 0.5
    done
    sleep 1
    import -window root "$dir/survey.png" 2>/dev/null
    answer survey
    alive && xdotool getwindowname "$main" 2>/dev/null | grep -qF "$(basename "$survey")" && opened=yes
    # A file dialog left up by a refused open.
    alive && windows DIALOG | grep -q . && xdotool key Escape
  fi
  if alive; then
    phase=end
    kill -TERM "$pid"
    wait "$pid"
    ending="ran until stopped"
  else
    wait "$pid"
    rc=$?
    if [ $rc -gt 128 ]; then ending="died at $phase: signal $(kill -l $((rc - 128)))"; else ending="ended at $phase: exit $rc"; fi
  fi
  shown=$(IFS='|'; echo "${boxes[*]:-none}")
  printf '%s\twindow=%s\tfile dialog=%s\tsurvey opened=%s\tboxes=%s\t%s\n' "$case" "$started" "$dialog" "$opened" \
    "$shown" "$ending" | tee -a "$out/table.tsv"
done
