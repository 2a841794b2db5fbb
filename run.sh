#!/usr/bin/env bash
# Installs what is missing, builds Grundora (optimised) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRUNDORA_BUILD_TESTS=OFF >/dev/null
cmake --build build/release --target grundora -j "$(nproc)"
exec build/release/src/app/grundora "$@"
