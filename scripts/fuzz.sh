#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang (build-fuzz, libFuzzer with ASan and UBSan), writes
# their seed corpora from the built content and runs every target for SECONDS seconds, all at
# once. New inputs are kept in build-fuzz/found/<target>; an input that breaks a promise lands in
# build-fuzz/crashes/<target>/ and fails the run.
#   scripts/fuzz.sh [SECONDS] [TARGET...]    (SECONDS defaults to 600; TARGET as in fuzz/<TARGET>Fuzz.cpp)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
shift || true
jobs="$(nproc)"

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKWED_FUZZ=ON \
  -DKWED_BUILD_TESTS=OFF -DKWED_BUILD_BENCH=OFF -DKWED_WERROR=ON >/dev/null
cmake --build build-fuzz --target kwed_fuzz -j"$jobs"

# The seeds come from the content of the normal build.
assets="$PWD/build/assets"
if [ ! -f "$assets/res.z" ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKWED_WERROR=ON >/dev/null
  cmake --build build --target kwed_content_built -j"$jobs"
fi
# The player's files as the game writes them at its first launch, when the game is built.
rm -rf build-fuzz/corpus build-fuzz/player
player=""
if [ -x build/kwed ]; then
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy build/kwed --headless --frames 30 --seed 1 \
    --assets "$assets" --data-dir build-fuzz/player >/dev/null 2>&1 && player=build-fuzz/player
fi
build-fuzz/fuzz/kwed-fuzz-corpus "$assets/res.z" build-fuzz/corpus $player

if [ "$#" -gt 0 ]; then
  targets="$*"
else
  targets="$(cd fuzz && ls *Fuzz.cpp | sed 's/Fuzz\.cpp$//')"
fi
mkdir -p build-fuzz/logs
declare -A pids
for t in $targets; do
  mkdir -p "build-fuzz/found/$t" "build-fuzz/crashes/$t"
  KWED_ASSETS="$assets" ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "build-fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
    -artifact_prefix="build-fuzz/crashes/$t/" "build-fuzz/found/$t" "build-fuzz/corpus/$t" \
    >"build-fuzz/logs/$t.log" 2>&1 &
  pids[$t]=$!
done
broken=""
for t in $targets; do
  if ! wait "${pids[$t]}"; then
    broken="$broken $t"
    echo "fuzz_$t broke a promise; its log, build-fuzz/logs/$t.log, ends:"
    tail -n 30 "build-fuzz/logs/$t.log"
  fi
done
if [ -n "$broken" ]; then
  echo "Fuzz targets that failed:$broken (inputs in build-fuzz/crashes/)"
  exit 1
fi
echo "Fuzzing done: every target ran ${seconds} s without a broken promise."
