#!/usr/bin/env bash
# Sets up, builds with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLEXAVO_SANITIZE=ON -DLEXAVO_BENCH=ON >/dev/null
cmake --build build/test
# The test programs bring their own offscreen platform and sanitizer options.
cd build/test
ctest --output-on-failure -j"$(nproc)"
