#!/usr/bin/env bash
# Makes a virtual print queue the default one, so that the tests print on a real queue: starts the print service
# when it is not running and adds the queue "GrundoraPDF", which writes every job's pages as one PDF file (the
# generic PDF printer driver of cups-filters on a file: device) to $GRUNDORA_PRINT_FILE. Returns once the
# queue is idle and answers for its options. Needs root (the tests of scripts/setup.sh test installed cups);
# otherwise it says so and changes nothing, and the print test skips.
set -euo pipefail

queue=GrundoraPDF
output=${GRUNDORA_PRINT_FILE:-/var/spool/grundora-print/pages.pdf}
ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
files_conf=/etc/cups/cups-files.conf

note() { echo "printqueue: $*" >&2; }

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

# The scheduler writes to a file: device only when told it may; the setting is read at its start.
restart=false
if ! grep -qx 'FileDevice Yes' "$files_conf"; then
  sed -i '/^#\?FileDevice /d' "$files_conf"
  echo 'FileDevice Yes' >>"$files_conf"
  restart=true
fi
if lpstat -r 2>/dev/null | grep -q 'is running' && $restart; then
  if [ -f /run/cups/cupsd.pid ]; then
    kill "$(cat /run/cups/cupsd.pid)"
  fi
  wait_for "the print service did not stop" bash -c '! lpstat -r 2>/dev/null | grep -q "is running"'
fi
if ! lpstat -r 2>/dev/null | grep -q 'is running'; then
  mkdir -p /run/cups
  cupsd
  wait_for "the print service did not start" bash -c 'lpstat -r | grep -q "is running"'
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
