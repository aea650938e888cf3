#!/usr/bin/env bash
# Configures and builds into build/: the given targets ("orvedal" for the program alone), or
# everything, the test programs included, when none is given.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build -j"$(nproc)" "${targets[@]}"
