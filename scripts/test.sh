#!/usr/bin/env bash
# Sets up, checks the C++ formatting, then builds and runs every test, in a normal build and in a
# sanitizer build (AddressSanitizer and UndefinedBehaviorSanitizer).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --tests
echo "== format check"
format=0
scripts/format.sh --check || format=$?
if [[ $format -eq 1 ]]; then
  echo "test.sh: FAILED before building: the files above are not formatted (scripts/format.sh formats them)" >&2
  exit 1
elif [[ $format -ne 0 ]]; then
  echo "test.sh: FAILED before building: the format check could not run (above)" >&2
  exit 1
fi
jobs=$(nproc)
status=0
for config in normal sanitize; do
  dir=build-tests
  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
  if [[ $config == sanitize ]]; then
    dir=build-asan
    flags=(-DCMAKE_BUILD_TYPE=Debug -DANIMAL_SUDOKU_SANITIZE=ON -DANIMAL_SUDOKU_BENCH=OFF)
  fi
  echo "== $config build ($dir)"
  cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
  echo "== $config tests"
  if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
       SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
       ctest --test-dir "$dir" --output-on-failure -j "$jobs"; then
    status=1
  fi
done
exit $status
