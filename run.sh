#!/usr/bin/env bash
# Installs what is missing, makes a release build and starts the program.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
source scripts/ccache-env.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMT_TESTS=OFF -DMT_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target worksheets
exec "$build/app/worksheets" "$@"
