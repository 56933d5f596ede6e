#!/usr/bin/env bash
# Every check a new or changed level needs, in build-tests/: remakes the asset build's level table
# (tools/assets/level_colours.json) from the levels, then runs the level tests (the catalogue checks
# and every level played through the game), the kit's tests, the asset tests (every text's contrast
# in the real renderer, the names' fit, the manifest), the asset build's contrast check of each
# level's colours on its background, and starts the game, which checks its levels before anything else.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --levels
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-tests -j "${JOBS:-6}" --target level_tests levelkit_tests asset_tests animal-sudoku level_colours
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
status=0
for suite in levels/level_tests levelkit/levelkit_tests assets/asset_tests; do
  echo "== $suite"
  build-tests/tests/$suite --gtest_brief=1 || status=1
done
echo "== tools/assets/check.js"
node tools/assets/check.js || status=1
echo "== the game's start"
printf 'step\n' | build-tests/app/animal-sudoku --headless --script - >/dev/null || status=1
[[ $status -eq 0 ]] && echo "every level check passed (commit tools/assets/level_colours.json with the level)"
exit $status
