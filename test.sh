#!/usr/bin/env bash
# Installs what is missing, builds every test with AddressSanitizer and UndefinedBehaviorSanitizer and the tests
# that run threads with ThreadSanitizer, runs every fuzz target for a few seconds, sets up a virtual print queue,
# and runs the tests. Any sanitizer report or fuzz finding fails the run. Tests use a temporary home folder and need
# no display.
# GRUNDORA_JOBS sets how many compile and test jobs run at once (the default: one a core).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh test
build=build/test
# ccache, where installed, lets several checkouts of the tree share their compiled objects. Both builds are unity
# builds (GRUNDORA_UNITY): batches of sources share one compile, which halves their CPU time.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Warnings are errors in CI's run only (CI=true, set by .ci/run and by CI services): a user's run on a newer
# compiler is not stopped by a warning that compiler adds. fuzz/run.sh decides alike.
werror=OFF
[ "${CI:-}" = true ] && werror=ON
# The libraries are shared objects there (GRUNDORA_SHARED_LIBS): the test programs stay small, and the build tree
# takes about 1.5 GB of disk instead of 6.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGRUNDORA_SANITIZE=ON -DGRUNDORA_BUILD_TESTS=ON \
  -DGRUNDORA_BUILD_BENCH=ON -DGRUNDORA_UNITY=ON -DGRUNDORA_SHARED_LIBS=ON -DGRUNDORA_WERROR=$werror "${launcher[@]}" \
  >/dev/null
# A file-local name that two files of one target define would meet the other in a unity batch (a few seconds).
scripts/localnameclashes.py "$build"
cmake --build "$build" -j "${GRUNDORA_JOBS:-$(nproc)}"
# Each source of src/ and tests/ once more alone, for syntax only: a unity batch hides an include a source lacks.
# (clang's front end where installed; what sources of a target read first is precompiled once for them.)
scripts/includecheck.py "$build" "${GRUNDORA_JOBS:-$(nproc)}"
# The programs that run threads, once more with ThreadSanitizer: a second, small build of only those targets
# (tests/CMakeLists.txt lists them) and what they link.
tsan_build=build/tsan
cmake -S . -B "$tsan_build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGRUNDORA_TSAN=ON -DGRUNDORA_BUILD_TESTS=ON \
  -DGRUNDORA_BUILD_BENCH=OFF -DGRUNDORA_UNITY=ON -DGRUNDORA_WERROR=$werror "${launcher[@]}" >/dev/null
cmake --build "$tsan_build" -j "${GRUNDORA_JOBS:-$(nproc)}" --target thread_tests
# Every fuzz target, built with clang (build/fuzz) and run for a few seconds each from its seeds and the crash
# inputs kept in fuzz/regressions: a reader that crashes on a short mutation of a real file fails the run.
# GRUNDORA_FUZZ_SECONDS sets the seconds a target (0 leaves the pass out).
if [ "${GRUNDORA_FUZZ_SECONDS:-10}" -gt 0 ]; then
  FUZZ_JOBS="${GRUNDORA_JOBS:-$(nproc)}" fuzz/run.sh "${GRUNDORA_FUZZ_SECONDS:-10}"
fi
# A virtual default print queue, so that printing is tried on a real queue (as root; otherwise it says why not);
# the print service is put back as it was however the run ends.
trap 'scripts/printqueue.sh restore' EXIT
scripts/printqueue.sh
export QT_QPA_PLATFORM=offscreen
# setarch -R: the ThreadSanitizer runtime needs the address layout without randomisation on some kernels.
TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/scripts/tsan.supp" \
  setarch "$(uname -m)" -R ctest --test-dir "$tsan_build" --output-on-failure -L thread \
  -j "${GRUNDORA_JOBS:-$(nproc)}" "$@"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$build" --output-on-failure -j "${GRUNDORA_JOBS:-$(nproc)}" "$@"
