#!/usr/bin/env bash
# Sets up, builds and starts Lexavo on the bundled data.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEXAVO_TESTS=OFF -DLEXAVO_BENCH=OFF >/dev/null
cmake --build build/release
exec build/release/bin/lexavo "$@"
