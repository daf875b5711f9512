#!/usr/bin/env bash
# Builds the game and starts it; arguments go to kwed (see README for its options).
set -euo pipefail
cd "$(dirname "$0")"
. scripts/packages.sh
kwed_ensure_packages
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKWED_BUILD_TESTS=OFF -DKWED_BUILD_BENCH=OFF >/dev/null
cmake --build build --target kwed -j"$(nproc)"
exec ./build/kwed --assets build/assets "$@"
