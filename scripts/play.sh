#!/usr/bin/env bash
# Sets up, builds and starts Animal Sudoku. Extra arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DANIMAL_SUDOKU_TESTS=OFF -DANIMAL_SUDOKU_BENCH=OFF >/dev/null
cmake --build build --target animal-sudoku
exec build/app/animal-sudoku "$@"
