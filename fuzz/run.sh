#!/usr/bin/env bash
# Builds the libFuzzer targets (clang with ASan and UBSan, in build/fuzz) and runs each one for the given number
# of seconds (default 60). Exits non-zero when any target finds a crash, a hang, a leak or an input that eats
# memory; the input is kept in build/fuzz/findings/<target>/ and the log in build/fuzz/logs/<target>.log.
#   fuzz/run.sh [seconds]          FUZZ_JOBS=n runs n targets at once (default 2); FUZZ_TARGETS="a b" runs only
#                                  the targets named (after a change to one reader)
#   build/fuzz/fuzz/<target> FILE  replays one input
# Each target starts from its hand-made seeds in fuzz/seeds, the public real files of tests/data/public (for the
# container, those files stored as containers in build/fuzz/seeds) and what earlier runs kept in
# build/fuzz/corpus/<target>, the only folder libFuzzer writes to.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
seconds=${1:-60}
jobs=${FUZZ_JOBS:-2}
build=build/fuzz

# target, dictionary, seed folders: one line each in fuzz/targets.txt
mapfile -t targets < <(grep -v '^#' fuzz/targets.txt | grep -v '^$')

scripts/setup.sh fuzz
# The Debug type keeps the assertions on; -O1 with line tables only, in unity batches and through ccache where
# installed: the build is most of the cost of a short run (test.sh runs every target for seconds).
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Warnings are errors in CI's run only (CI=true), as in test.sh.
werror=OFF
[ "${CI:-}" = true ] && werror=ON
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" -DGRUNDORA_UNITY=ON \
  -DGRUNDORA_FUZZ=ON -DGRUNDORA_BUILD_TESTS=OFF -DGRUNDORA_WERROR=$werror "${launcher[@]}" >/dev/null
cmake --build "$build" --target fuzzers -j "${GRUNDORA_JOBS:-$(nproc)}"

# The public data folder; GRUNDORA_PUBLIC_DATA_DIR may name a larger set laid out the same way.
shared="${GRUNDORA_PUBLIC_DATA_DIR:-$root/tests/data/public}"
[ -d "$shared" ] || { echo "error: no public data folder at $shared" >&2; exit 1; }
# The containers the real-file test writes: each public exchange file stored as one entry.
"$build/fuzz/container_seeds" "$build/seeds/container" "$shared/boring-xml" "$shared/boring-xml-samples"

mkdir -p "$build/logs"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run_target() {
  local name=$1 dictionary=$2
  shift 2
  local seeds=()
  for folder in "$@"; do
    if [ "${folder:0:1}" = "@" ]; then
      if [ -n "$shared" ] && [ -d "$shared/${folder:1}" ]; then
        seeds+=("$shared/${folder:1}")
      fi
    else
      seeds+=("$folder")
    fi
  done
  # the crash inputs found before, kept in the repository
  [ -d "fuzz/regressions/$name" ] && seeds+=("fuzz/regressions/$name")
  mkdir -p "$build/corpus/$name" "$build/findings/$name"
  rm -f "$build/logs/$name.status"
  local status=0
  # Inputs stay within 16 KB: the first 16 KB of a real file already hold every kind of element it has, and
  # longer inputs slow the run without reaching new code.
  "$build/fuzz/$name" "$build/corpus/$name" "${seeds[@]}" -dict="fuzz/$dictionary" -max_len=16384 \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$name/" >"$build/logs/$name.log" 2>&1 || status=$?
  echo "$status" >"$build/logs/$name.status"
}

names=()
for entry in "${targets[@]}"; do
  read -r -a fields <<<"$entry"
  if [ -n "${FUZZ_TARGETS:-}" ] && [[ " $FUZZ_TARGETS " != *" ${fields[0]} "* ]]; then
    continue
  fi
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
  echo "fuzzing ${fields[0]} for ${seconds} s"
  run_target "${fields[@]}" &
  names+=("${fields[0]}")
done
wait
[ ${#names[@]} -gt 0 ] || { echo "error: no target in fuzz/targets.txt is named ${FUZZ_TARGETS:-}" >&2; exit 1; }

failed=0
printf '\n%-24s %-8s %14s %10s\n' target result executions "exec/s"
for name in "${names[@]}"; do
  result=ok
  if [ "$(cat "$build/logs/$name.status" 2>/dev/null)" != 0 ]; then
    result=FINDING
    failed=1
  fi
  log="$build/logs/$name.log"
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  printf '%-24s %-8s %14s %10s\n' "$name" "$result" "${executions:-?}" "${rate:-?}"
  if [ "$result" != ok ]; then
    grep -E '^(==[0-9]+==ERROR|SUMMARY|artifact_prefix|Test unit written|ALARM)' "$log" | sed 's/^/    /' || true
  fi
done
exit "$failed"
