#!/usr/bin/env bash
# Installs the Debian packages (Debian 12 or 13) that one kind of work needs, skipping what is installed:
#   scripts/setup.sh run    building and running the program (run.sh)
#   scripts/setup.sh test   that, and building and running the tests and benchmarks (test.sh)
#   scripts/setup.sh fuzz   that of run, and clang with its sanitizer and fuzzer runtimes (fuzz/run.sh)
# Installing needs root or sudo; without either it lists what is missing and stops.
set -euo pipefail

run_packages=(
  build-essential cmake ninja-build pkgconf
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev zlib1g-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  # Qt's own dialogs and buttons in Japanese
  qt6-translations-l10n
)
test_packages=(
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  # the LLVM linker: links the sanitizer test programs in less CPU time than the GNU linker
  lld
  # clang's front end: the check of each source alone (scripts/includecheck.py) reads sources faster with it and
  # shares the headers they open with through its precompiled headers
  clang
  libpugixml-dev libxml2-dev
  # ezdxf for Debian's python3: the DXF tests read their drawings back with it, and draw them through its
  # matplotlib add-on to compare with the page
  python3-ezdxf python3-matplotlib
  # a real window without a display: xvfb-run ./run.sh; a window manager that places windows itself, for the
  # screenshots of message boxes in front of the main window
  xvfb xauth openbox
  # xmllint: the soil test result tests check the files the program writes against their DTDs
  libxml2-utils
  # pdfinfo, pdftoppm and pdftotext: the print tests read back the PDF the program prints
  poppler-utils
  # rsvg-convert: the chart tests draw the clipboard's SVG with a reader other than Qt's
  librsvg2-bin
  # the print service and its generic PDF printer driver: test.sh prints on a virtual queue (scripts/printqueue.sh)
  cups cups-filters
  # not used by the tests themselves: screenshots by hand, scripts/wm-screenshot.sh driving the program and
  # scripts/pingwindow.c measuring its freezes
  x11-apps imagemagick xdotool libx11-dev
)
# libclang-rt-dev follows the release's default clang (its runtimes are libclang-rt-14-dev on Debian 12,
# libclang-rt-19-dev on Debian 13).
fuzz_packages=(clang libclang-rt-dev)

case "${1:-}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  fuzz) packages=("${run_packages[@]}" "${fuzz_packages[@]}") ;;
  *)
    echo "usage: $0 run|test|fuzz" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "error: these Debian packages are missing; install them as root: ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
