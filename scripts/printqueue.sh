#!/usr/bin/env bash
# Makes a virtual print queue the default one, so that the tests print on a real queue: starts the print service
# when it is not running and adds the queue "GrundoraPDF", which writes every job's pages as one PDF file (the
# generic PDF printer driver of cups-filters on a file: device) to $GRUNDORA_PRINT_FILE. Returns once the
# queue is idle and answers for its options. Needs root (the tests of scripts/setup.sh test installed cups);
# otherwise it says so and changes nothing, and the print test skips.
#
# `printqueue.sh restore` puts the machine back as the set-up found it: the print service's configuration
# (/etc/cups, byte for byte, with the default queue), its spool and cache folders, the service running or not, the
# output folder. The set-up
# keeps what it found in $GRUNDORA_PRINT_STATE until then; a state left by a run that never restored is kept and
# restored in its turn, so that it is always the machine's own.
set -euo pipefail

queue=GrundoraPDF
output=${GRUNDORA_PRINT_FILE:-/var/spool/grundora-print/pages.pdf}
ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
files_conf=/etc/cups/cups-files.conf
# What the print service changes as it runs and as queues are added.
kept_folders=(/etc/cups /var/spool/cups /var/cache/cups)
state=${GRUNDORA_PRINT_STATE:-/var/tmp/grundora-printqueue-state}

note() { echo "printqueue: $*" >&2; }

service_running() { lpstat -r 2>/dev/null | grep -q 'is running'; }

# Waits up to 60 s for a command to succeed.
wait_for() {
  local what=$1
  shift
  for _ in $(seq 1 120); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.5
  done
  echo "printqueue: error: $what" >&2
  return 1
}

# Stops the print service started from /run/cups/cupsd.pid (it writes its queues to /etc/cups as it stops).
stop_service() {
  if service_running && [ -f /run/cups/cupsd.pid ]; then
    kill "$(cat /run/cups/cupsd.pid)"
  fi
  wait_for "the print service did not stop" bash -c '! lpstat -r 2>/dev/null | grep -q "is running"'
}

start_service() {
  mkdir -p /run/cups
  cupsd
  wait_for "the print service did not start" bash -c 'lpstat -r | grep -q "is running"'
}

if [ "${1:-}" = restore ]; then
  [ -d "$state" ] || exit 0
  stop_service
  for index in "${!kept_folders[@]}"; do
    rm -rf "${kept_folders[$index]}"
    if [ -d "$state/$index" ]; then
      cp -a "$state/$index" "${kept_folders[$index]}"
    fi
  done
  if [ -f "$state/service-was-running" ]; then
    start_service
  fi
  if [ ! -f "$state/output-folder-was-there" ]; then
    rm -rf "$(dirname "$output")"
  fi
  rm -rf "$state"
  note "the print service is back as it was (default: $(lpstat -d 2>&1))"
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  note "not root: no print queue is set up (the print test on a real queue skips)"
  exit 0
fi
for tool in cupsd lpadmin lpstat lpoptions; do
  if ! command -v "$tool" >/dev/null; then
    note "$tool is missing (scripts/setup.sh test installs cups): no print queue is set up"
    exit 0
  fi
done
[ -f "$ppd" ] || { note "$ppd is missing (cups-filters): no print queue is set up"; exit 0; }

# What restore puts back, unless a run that never restored has kept it already. A running service holds changes
# it has not written yet, so it is stopped (and writes them) before its folders are copied.
if [ ! -d "$state" ]; then
  rm -rf "$state.new"
  mkdir -p "$state.new"
  if service_running; then
    touch "$state.new/service-was-running"
    stop_service
  fi
  for index in "${!kept_folders[@]}"; do
    if [ -d "${kept_folders[$index]}" ]; then
      cp -a "${kept_folders[$index]}" "$state.new/$index"
    fi
  done
  if [ -d "$(dirname "$output")" ]; then
    touch "$state.new/output-folder-was-there"
  fi
  mv "$state.new" "$state"
fi

# The scheduler writes to a file: device only when told it may; the setting is read at its start.
restart=false
if ! grep -qx 'FileDevice Yes' "$files_conf"; then
  sed -i '/^#\?FileDevice /d' "$files_conf"
  echo 'FileDevice Yes' >>"$files_conf"
  restart=true
fi
if service_running && $restart; then
  stop_service
fi
if ! service_running; then
  start_service
fi

mkdir -p "$(dirname "$output")"
# lpstat names a file: device by its path.
if [ "$(lpstat -v "$queue" 2>/dev/null)" != "device for $queue: $output" ]; then
  # lpadmin warns that printer drivers are deprecated; the warning is dropped, any other word is shown.
  if ! said=$(lpadmin -p "$queue" -E -v "file:$output" -P "$ppd" 2>&1); then
    echo "printqueue: error: lpadmin: $said" >&2
    exit 1
  fi
  grep -v 'drivers are deprecated' <<<"$said" >&2 || true
fi
lpadmin -d "$queue"
cupsenable "$queue"
cupsaccept "$queue"
wait_for "the queue $queue is not idle" bash -c "lpstat -p $queue | grep -q 'is idle'"
wait_for "the queue $queue does not give its options" lpoptions -p "$queue" -l
echo "printqueue: $queue is the default queue; its pages go to $output"
