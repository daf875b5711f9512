#!/usr/bin/env bash
# Builds everything and runs every test: the normal build, then the sanitizer build. Both builds
# treat warnings as errors.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/packages.sh
kwed_ensure_packages
jobs="$(nproc)"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# Every C++ file in the layout of .clang-format, first: a file that differs fails the run.
scripts/format-check.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKWED_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# Sanitizer build: every test again under AddressSanitizer and UndefinedBehaviorSanitizer, with
# leak detection. The unit tests must leak nothing at all; the screen and end-to-end tests load
# system libraries (fonts, SDL) whose own leaks tests/lsan.supp names.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKWED_SANITIZE=ON -DKWED_BUILD_BENCH=OFF -DKWED_WERROR=ON >/dev/null
cmake --build build-asan -j"$jobs"
export UBSAN_OPTIONS=print_stacktrace=1
ASAN_OPTIONS=detect_leaks=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" -R '^unit\.'
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" -R '^(screen|e2e)\.'
# Fuzzing, when clang and its fuzzer runtime are here: every reader of outside bytes for a few
# seconds on its seed corpus (scripts/fuzz.sh; all targets at once).
if command -v clang++ >/dev/null &&
   [ -f "$(clang++ -print-resource-dir)/lib/linux/libclang_rt.fuzzer-$(uname -m).a" ]; then
  scripts/fuzz.sh 5
else
  echo "clang++ with libclang_rt.fuzzer not found: the fuzz step is skipped."
fi
echo "All tests passed."
