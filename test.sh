#!/usr/bin/env bash
# Builds everything and runs every test: the normal build, then the parsers and protocol
# under AddressSanitizer and UndefinedBehaviorSanitizer. Both builds treat warnings as errors.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/packages.sh
kwed_ensure_packages
jobs="$(nproc)"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKWED_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# Sanitizer build: only the unit tests (file, pack, record and protocol parsing live there).
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKWED_SANITIZE=ON -DKWED_BUILD_BENCH=OFF -DKWED_WERROR=ON >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" -R '^unit\.'
echo "All tests passed."
