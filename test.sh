#!/usr/bin/env bash
# Installs what is missing, builds every test with AddressSanitizer and UndefinedBehaviorSanitizer, and runs them.
# Any sanitizer report fails the run. Tests use a temporary home folder and need no display.
# GRUNDORA_JOBS sets how many compile and test jobs run at once (the default: one a core).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh test
build=build/test
# ccache, where installed, lets several checkouts of the tree share their compiled objects.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGRUNDORA_SANITIZE=ON -DGRUNDORA_BUILD_TESTS=ON \
  -DGRUNDORA_BUILD_BENCH=ON "${launcher[@]}" >/dev/null
cmake --build "$build" -j "${GRUNDORA_JOBS:-$(nproc)}"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$build" --output-on-failure -j "${GRUNDORA_JOBS:-$(nproc)}" "$@"
